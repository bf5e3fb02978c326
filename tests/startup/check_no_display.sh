#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_no_display.sh RUN PROGRAM: ./run, which stops before its set-up and build where
# no display is named, says what the program itself says then, past the program's name.
set -uo pipefail
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
script=$("$1" stickgame 2>&1 >/dev/null)
script_status=$?
program=$("$2" 2>&1 >/dev/null)
program_status=$?
if [ "$script_status" -ne "$program_status" ] || [ "${script#stickgame: }" != "${program#"$(basename "$2")": }" ]; then
    echo "./run (status $script_status): $script"
    echo "the program (status $program_status): $program"
    exit 1
fi
echo "both stop with status $script_status: ${program#*: }"
