#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails, showing the difference, where the committed reference of stored layouts is not
# what the library prints now.
set -euo pipefail
tool=$1 committed=$2
printed=$(mktemp)
trap 'rm -f "$printed"' EXIT
"$tool" "$printed"
if ! diff -u "$committed" "$printed"; then
    echo "$committed is not what the library's tables say; write it again with" \
        "cmake --build <build folder> --target layout_reference_update" >&2
    exit 1
fi
