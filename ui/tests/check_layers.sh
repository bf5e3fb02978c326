#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The library's classes include one another in one direction only. A class is its
# header and source together; fails, naming the loop, where one leads back to itself.
# Also fails where a program's window class includes what lies behind the library.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
for file in *.h *.cpp; do
    sed -n 's|^#include "\(ui/\)\{0,1\}\([^"]*\)\.h"$|\2|p' "$file" | while read -r used; do
        if [ "$used" != "${file%.*}" ]; then
            echo "${file%.*} $used"
        fi
    done
done | tsort >/dev/null
# The programs' window classes see the library's own names: neither the Qt widgets its
# controls stand on nor how it reads layouts.
if grep -Hn '#include <Q\|#include "ui/\(WidgetOf\|LayoutReader\|LayoutValue\|StoredProperties\)\.h"' \
    ../*/Form1.h ../*/Form1.cpp; then
    echo "a window class reaches past the library's face" >&2
    exit 1
fi
