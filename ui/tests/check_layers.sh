#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_layers.sh [UI PUBLIC]: the library's classes include one another in one
# direction only. A class is its header and source together; fails, naming the loop,
# where one leads back to itself. Also fails where a program (its window class, its
# main, the shared start-up, the example programs) includes a header of the library
# that PUBLIC, the folder of what programs may include, lacks, or where one of those
# headers includes one that is not among them.
set -euo pipefail
ui=$(cd "${1:-$(dirname "$0")/..}" && pwd)
public=${2:+$(cd "$2" && pwd)}
cd "$ui"
for file in */*.h */*.cpp; do
    class=$(basename "${file%.*}")
    sed -n 's|^#include "\(ui/\)\{0,1\}\([^"]*\)\.h"$|\2|p' "$file" | while read -r used; do
        if [ "$used" != "$class" ]; then
            echo "$class $used"
        fi
    done
done | tsort >/dev/null
# The programs' window classes see the library's own names: neither the Qt widgets its
# controls stand on nor how it reads layouts.
if grep -Hn '#include <Q' ../*/Form1.h ../*/Form1.cpp; then
    echo "a window class reaches past the library's face" >&2
    exit 1
fi
[ -n "$public" ] || exit 0
status=0
for file in ../*/Form1.h ../*/Form1.cpp ../*/main.cpp ../common/*.h ../examples/*/*.h ../examples/*/*.cpp "$public"/ui/*.h; do
    [ -e "$file" ] || continue
    folder=ui
    case $file in "$public"/*) ;; *) folder='\(ui\|common\)' ;; esac
    while read -r header; do
        if [ ! -e "$public/$header" ]; then
            echo "$file includes $header, which is not among the library's public headers" >&2
            status=1
        fi
    done < <(sed -n "s,^#include \"\($folder/[^\"]*\)\"$,\1,p" "$file")
    # A public header names its fellows without the folder, as they lie together.
    case $file in
        "$public"/*)
            while read -r header; do
                if [ ! -e "$public/ui/$header" ]; then
                    echo "$file includes $header, which is not among the library's public headers" >&2
                    status=1
                fi
            done < <(sed -n 's|^#include "\([^"/]*\)"$|\1|p' "$file")
            ;;
    esac
done
exit $status
