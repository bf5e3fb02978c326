#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails, showing the difference, where the committed reference of stored layouts is not
# what the library prints now; and where the reference leaves out a kind because the
# tool does not include the header that registers it.
set -euo pipefail
tool=$1 committed=$2
here=$(dirname "$0")
ui=$(cd "$here/.." && pwd)
while read -r header; do
    if ! grep -q "^#include \"\(.*/\)\{0,1\}$(basename "$header")\"" "$here/LayoutReference.cpp"; then
        echo "$here/LayoutReference.cpp does not include $header: the reference leaves out its kind" >&2
        exit 1
    fi
done < <(grep -rl --include='*.h' --exclude-dir=tests --exclude-dir=tools 'ControlKinds::Register<' "$ui")
printed=$(mktemp)
trap 'rm -f "$printed"' EXIT
"$tool" "$printed"
if ! diff -u "$committed" "$printed"; then
    echo "$committed is not what the library's tables say; write it again with" \
        "cmake --build <build folder> --target layout_reference_update" >&2
    exit 1
fi
