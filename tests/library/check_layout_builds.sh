#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_layout_builds.sh SOURCE BUILD: installs the class library's Development component
# from BUILD into a fresh prefix and builds against it, as programs outside this tree
# are built, a program written from the layout format's reference alone (tally/, in
# English, of kinds the example has none of), then one small program for each fault a
# layout or its window class can have: each build must fail with the line that names the
# layout (or the class's header), the line and column, and what is wrong.
set -euo pipefail
source=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" --component Development >"$work/install.log" \
    || { cat "$work/install.log"; exit 1; }
{ cmake -S "$source/tests/library/tally" -B "$work/tally" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
    && cmake --build "$work/tally"; } >"$work/tally.log" 2>&1 \
    || { echo "tally does not build against the installed library:"; tail -n 40 "$work/tally.log"; exit 1; }

# The probes: one window class, with the fields Button1 (TButton) and Shape1 (TShape)
# and the handlers Button1Click and Shape1MouseDown, and a layout of its own each.
probes=$work/probes
mkdir -p "$probes"
cat >"$probes/Form1.h" <<'CLASS'
#pragma once
#include "ui/controls/Button.h"
#include "ui/controls/Form.h"
#include "ui/controls/Shape.h"
class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* owner);
    TButton* Button1 {};
    TShape* Shape1 {};
    void Button1Click(TObject* Sender);
    void Shape1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
private:
    TButton* pressed_ {};
};
CLASS
cat >"$probes/Form1.cpp" <<'CLASS'
#include "Form1.h"
#include "Form1Layout.h"
TForm1::TForm1(TComponent* owner) : TForm(owner) { LoadLayout(Form1Layout(*this)); }
void TForm1::Button1Click(TObject*) { }
void TForm1::Shape1MouseDown(TObject*, TMouseButton, TShiftState, int, int) { }
CLASS
echo 'int main() { }' >"$probes/main.cpp"
cp "$source/tests/library/tally/tally.svg" "$probes/icon.svg"

button='  {"name": "Button1", "kind": "TButton", "Caption": "&Go", "OnClick": "Button1Click"},'
shape='  {"name": "Shape1", "kind": "TShape", "OnMouseDown": "Shape1MouseDown"}'
font_button='  {"name": "Button1", "kind": "TButton", "Font": {"Size": 8}, "OnClick": "Button1Click"},'
# Each case: its name|the button's line|the shape's line|the line the build must print,
# where LAYOUT and HEADER stand for the probe's layout and the class's header; none
# for the one that builds.
cases=(
    "sound|$button|$shape|"
    "kind|${button/TButton/TKnopf}|$shape|LAYOUT:3:3: Button1: unknown kind 'TKnopf'"
    "property|${button/Caption/Captoin}|$shape|LAYOUT:3:42: Button1.Captoin: TButton has no property 'Captoin'"
    "value|${button/\"&Go\"/5}|$shape|LAYOUT:3:42: Button1.Caption: expected a text in double quotes"
    "font|$font_button|$shape|LAYOUT:3:51: Button1.Font.Size: TFont has no property 'Size'"
    "keyword|$button|${shape/Shape1/delete}|LAYOUT:4:3: delete: 'delete' is a word of C++, which no field or handler of a class can be named"
    "second_name|$button|${shape/Shape1/button1}|LAYOUT:4:3: button1: a second control of this name"
    "event|${button/OnClick/OnKlick}|$shape|LAYOUT:3:60: Button1.OnKlick: TButton has no property 'OnKlick'"
    "syntax|${button/\"Caption\":/\"Caption\"}|$shape|LAYOUT:3:53: not valid JSON: missing name separator"
    "handler_signature|$button|${shape/Shape1MouseDown/Button1Click}|LAYOUT:4:40: Shape1.OnMouseDown: the window class needs the public handler void Button1Click(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)"
    "handler_missing|${button/Button1Click/Button2Click}|$shape|LAYOUT:3:60: Button1.OnClick: the window class needs the public handler void Button2Click(TObject* Sender)"
    "control_missing|$button  {\"name\": \"Label1\", \"kind\": \"TLabel\"},|$shape|LAYOUT:3:89: Label1: the window class needs the public field TLabel* Label1"
    "control_kind|$button|  {\"name\": \"Shape1\", \"kind\": \"TButton\"}|LAYOUT:4:3: Shape1: the window class needs the public field TButton* Shape1"
    "field_missing|${button%,}||HEADER:9:13: Shape1: the window's field Shape1 (TShape) has no control in the layout LAYOUT"
)
{
    echo 'cmake_minimum_required(VERSION 3.25)'
    echo 'project(Probes LANGUAGES CXX)'
    echo 'find_package(DesktopUi 1 CONFIG REQUIRED)'
    for entry in "${cases[@]}"; do
        IFS='|' read -r name _ <<<"$entry"
        echo "desktopui_add_program($name ID org.example.$name ICON icon.svg LAYOUT $name/Form1.json"
        echo "    WINDOW Form1.cpp Form1.h MAIN main.cpp)"
    done
} >"$probes/CMakeLists.txt"
for entry in "${cases[@]}"; do
    IFS='|' read -r name first second _ <<<"$entry"
    mkdir "$probes/$name"
    printf '%s\n' '{"name": "Form1",' ' "controls": [' "$first" "$second" ' ]}' >"$probes/$name/Form1.json"
done
cmake -S "$probes" -B "$work/probes-build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >"$work/probes.log" 2>&1 \
    || { echo "the probes do not configure:"; tail -n 40 "$work/probes.log"; exit 1; }

failed=0
for entry in "${cases[@]}"; do
    IFS='|' read -r name _ _ expected <<<"$entry"
    expected=${expected//LAYOUT/$probes/$name/Form1.json}
    expected=${expected//HEADER/$probes/Form1.h}
    if [ -z "$expected" ]; then
        cmake --build "$work/probes-build" --target "$name" >"$work/$name.log" 2>&1 \
            || { echo "$name: the build failed:"; grep -E 'error|Form1\.(json|h):' "$work/$name.log" | head -n 5; failed=1; }
    elif cmake --build "$work/probes-build" --target "${name}_window" >"$work/$name.log" 2>&1; then
        echo "$name: the build succeeded"; failed=1
    elif ! grep -qF -- "$expected" "$work/$name.log"; then
        echo "$name: the build failed without the line"
        echo "  $expected"
        echo "  but with:"; grep -E 'error|Form1\.(json|h):' "$work/$name.log" | head -n 5 | sed 's/^/  /'
        failed=1
    fi
done
exit $failed
