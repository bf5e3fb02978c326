#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_layers.sh [UI PUBLIC]: the library's parts (its folders) include one another in
# one direction only, each include naming the part it reaches into ("ui/core/Font.h"),
# and so do its classes (a class is its header, its private header Name_p.h and its
# source together). Fails, naming the loop, where one leads back to itself. Also fails where a program (its window class,
# its main, the shared start-up, the example programs) includes a header of the library
# that PUBLIC, the folder of what programs may include, lacks, or where one of those
# headers includes one that is not among them, or names a Qt class beyond the library's
# vocabulary (doc/tree.md): the Qt values its functions take and give.
set -euo pipefail
ui=$(cd "${1:-$(dirname "$0")/..}" && pwd)
public=${2:+$(cd "$2" && pwd)}
cd "$ui"
parts=$(for header in */*.h; do dirname "$header"; done | sort -u | grep -vx 'tests\|tools')
status=0

# Every include of a library header inside a part names the part.
for part in $parts; do
    for file in "$part"/*.h "$part"/*.cpp; do
        [ -e "$file" ] || continue
        while read -r name; do
            if ls ./*/"$name" >/dev/null 2>&1; then
                echo "$file includes \"$name\" without its part (\"ui/<part>/$name\")" >&2
                status=1
            fi
        done < <(sed -n 's|^#include "\([^"/]*\)"$|\1|p' "$file")
    done
done

# tsort names a loop on standard error and fails; each edge is "user used".
loops() {
    if ! tsort >/dev/null 2>"$work/$1"; then
        echo "the library's $1 include one another in a loop:" >&2
        grep -v '^tsort: -:' "$work/$1" | sed 's/^tsort: /  /' >&2 || true
        return 1
    fi
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for part in $parts; do
    for file in "$part"/*.h "$part"/*.cpp; do
        [ -e "$file" ] || continue
        sed -n 's|^#include "ui/\([a-z]*\)/[^"]*"$|\1|p' "$file" | while read -r used; do
            [ "$used" = "$part" ] || echo "$part $used"
        done
    done
done | loops parts || status=1
for part in $parts; do
    for file in "$part"/*.h "$part"/*.cpp; do
        [ -e "$file" ] || continue
        class=$(basename "${file%.*}")
        class=${class%_p}
        sed -n 's|^#include "ui/[a-z]*/\([^"]*\)\.h"$|\1|p' "$file" | while read -r used; do
            used=${used%_p}
            [ "$used" = "$class" ] || echo "$class $used"
        done
    done
done | loops classes || status=1

# The programs' window classes see the library's own names: neither the Qt widgets its
# controls stand on nor how it reads layouts.
if grep -Hn '#include <Q' ../*/Form1.h ../*/Form1.cpp; then
    echo "a window class reaches past the library's face" >&2
    status=1
fi
[ -n "$public" ] || exit $status

# The public headers name the library's classes, and of Qt only the values a program
# hands them and gets back; what a control is made of stays in its private part.
vocabulary='QString QChar QByteArray QFlags'
# Nor do they name how layouts are read; what a window class tells its layout is
# Publish and FIELD, and each class's table of stored properties only a declared name.
machinery='LayoutReader LayoutValue HandlerTable FieldBinding ControlKinds StoredPropertiesOf'
for file in "$public"/ui/*/*.h; do
    header=${file#"$public"/ui/}
    for name in $machinery; do
        if sed 's|//.*||' "$file" | grep -qw "$name"; then
            echo "ui/$header names $name, of the layout reader's inside" >&2
            status=1
        fi
    done
    for name in $(sed 's|//.*||' "$file" | grep -o '\bQ[A-Z][A-Za-z]*\b' | sort -u); do
        case " $vocabulary " in
            *" $name "*) ;;
            *) echo "ui/$header names $name, a Qt class outside the library's vocabulary ($vocabulary)" >&2
               status=1 ;;
        esac
    done
done
for file in ../*/Form1.h ../*/Form1.cpp ../*/main.cpp ../common/*.h ../examples/*/*.h ../examples/*/*.cpp \
    "$public"/ui/*/*.h; do
    [ -e "$file" ] || continue
    while read -r header; do
        # The shared start-up stands beside the library, all of it public.
        case $header in
            common/*) found=$ui/../$header ;;
            *) found=$public/$header ;;
        esac
        if [ ! -e "$found" ]; then
            echo "$file includes $header, which is not among the library's public headers" >&2
            status=1
        fi
    done < <(sed -n 's,^#include "\(\(ui\|common\)/[^"]*\)"$,\1,p' "$file")
done
exit $status
