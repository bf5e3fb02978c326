#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A program whose layout is broken stops at once: exit status 1 and exactly one line.
set -uo pipefail
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
output=$(XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen "$1" 2>&1 >/dev/null)
status=$?
expected=":/broken/Form1.json: Button1.Colr: TButton has no property 'Colr'"
if [ "$status" -ne 1 ] || [ "$output" != "$expected" ]; then
    echo "exit status $status, said:"
    echo "$output"
    exit 1
fi
echo "stopped with: $output"
