#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails, showing the difference, where the committed reference of stored layouts is not
# what the library prints now; and where the library's table of kinds leaves one out.
set -euo pipefail
tool=$1 committed=$2
here=$(dirname "$0")
ui=$(cd "$here/.." && pwd)
# Every control class (its header names its Kind) is in the library's table of kinds.
while read -r kind; do
    if [ "$kind" != TForm ] && ! grep -qE "^using Library = Kinds<.*\b$kind\b" "$ui/controls/ControlKinds.cpp"; then
        echo "$ui/controls/ControlKinds.cpp leaves out $kind: layouts cannot name it, the reference leaves it out" >&2
        exit 1
    fi
done < <(sed -n 's/^ *static constexpr const char\* Kind = "\(T[A-Za-z]*\)";$/\1/p' "$ui"/controls/*.h)
printed=$(mktemp)
trap 'rm -f "$printed"' EXIT
"$tool" "$printed"
if ! diff -u "$committed" "$printed"; then
    echo "$committed is not what the library's tables say; write it again with" \
        "cmake --build <build folder> --target layout_reference_update" >&2
    exit 1
fi
