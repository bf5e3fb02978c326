#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_face.sh BUILD: installs the class library's Development component from
# BUILD into a fresh prefix and builds, against that prefix alone, a program that calls
# every function its headers declare (face/Face.cpp): a function declared and defined
# nowhere fails the link. Fails too where a public header declares a function the
# program does not name, so that a new one is reached as well. Then runs the program
# on Qt's offscreen platform, where the calls check what they did.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" --component Development >"$work/install.log" \
    || { cat "$work/install.log"; exit 1; }
headers=$(find "$prefix/include/desktopui" -name '*.h' | sort)
[ -n "$headers" ] || { echo "no headers installed under $prefix/include/desktopui"; exit 1; }

# The names the public headers declare as functions: a word before "(" at the start of
# a declaration, less the language's words and what only the library's inside calls.
inside='PublishHandler BindField TextRoom AdjustBounds PressAccelerator SetTabOrders Index Unindex ReadLayout
    Binding Bound Call Object Canvas Window TMethod Q_DECLARE_OPERATORS_FOR_FLAGS FIELD Private FontChanged'
missing=0
for name in $(sed 's|//.*||' $headers | grep -vE '^\s*return ' \
    | grep -oE '^\s*(static |virtual |explicit |constexpr |inline |template <[^>]*> )*[A-Za-z_][A-Za-z0-9_:<>*&, ]* [*&]?~?[A-Za-z_][A-Za-z0-9_]*\(' \
    | grep -oE '~?[A-Za-z_][A-Za-z0-9_]*\($' | tr -d '(~' | sort -u); do
    case " $(echo $inside) return if while for switch sizeof operator " in *" $name "*) continue ;; esac
    if ! grep -qw "$name" "$here/face/Face.cpp"; then
        echo "face/Face.cpp does not reach $name, which an installed header declares" >&2
        missing=1
    fi
done
[ $missing = 0 ] || exit 1

{ cmake -S "$here/face" -B "$work/face" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_PREFIX_PATH="$prefix" \
    && cmake --build "$work/face"; } >"$work/face.log" 2>&1 \
    || { echo "the program that calls every public function does not build against the installed library:"
         grep -E 'undefined reference|error' "$work/face.log" | head -n 20 || tail -n 40 "$work/face.log"; exit 1; }

cat >"$work/Form1.json" <<'LAYOUT'
{"name": "Form1", "Left": 10, "Top": 10, "Width": 300, "Height": 240, "Caption": "Face", "OnCreate": "FormCreate",
 "controls": [
  {"name": "Button1", "kind": "TButton", "Left": 8, "Top": 8, "Caption": "&OK", "TabOrder": 0, "OnClick": "Button1Click"},
  {"name": "CheckBox1", "kind": "TCheckBox", "Left": 8, "Top": 40, "TabOrder": 1},
  {"name": "Label1", "kind": "TLabel", "Left": 8, "Top": 64, "Caption": "Text"},
  {"name": "Memo1", "kind": "TMemo", "Left": 8, "Top": 88, "TabOrder": 2},
  {"name": "Shape1", "kind": "TShape", "Left": 200, "Top": 8, "OnMouseDown": "Shape1MouseDown"}
 ]}
LAYOUT
cat >"$work/Bound.json" <<'LAYOUT'
{"name": "Form1", "controls": [{"name": "Button1", "kind": "TButton", "OnClick": "Button1Click"}]}
LAYOUT
QT_QPA_PLATFORM=offscreen "$work/face/face" "$work/Form1.json" check
echo "every public function links and does what its header says"
