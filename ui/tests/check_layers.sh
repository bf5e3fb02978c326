#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The library's classes include one another in one direction only. A class is its
# header and source together; fails, naming the loop, where one leads back to itself.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
for file in *.h *.cpp; do
    sed -n 's|^#include "\(ui/\)\{0,1\}\([^"]*\)\.h"$|\2|p' "$file" | while read -r used; do
        if [ "$used" != "${file%.*}" ]; then
            echo "${file%.*} $used"
        fi
    done
done | tsort >/dev/null
