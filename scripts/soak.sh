#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The long soak: a quarter of a million random user actions (or $1) on each of the
# four windows, built with AddressSanitizer and UndefinedBehaviorSanitizer, checking
# the programs' invariants after every action. Prints one line a program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
actions=${1:-250000}
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
for program in stickgame tipcard shapecycle clickswap; do
    "$root/build/sanitized/tests/soak/soak_$program" "$actions" 2> >(grep -v XDG_RUNTIME_DIR >&2)
done
