#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The long real-X soak: 20,000 random user actions (or $1) on each program, through a
# private Xvfb with real XTEST input, checking after every action that the program runs
# with its window and that its invariants hold over AT-SPI and on the screen. A fresh
# seed each run, printed; a failure prints the line that replays it. The four run side
# by side, each on a server of its own, each line of theirs marked with the program's name.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
actions=${1:-20000}
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
pids=()
for program in stickgame tipcard shapecycle clickswap; do
    ( set -o pipefail; "$root/build/tests/e2e/x_soak" "$program" "$actions" 2>&1 | sed -u "s/^/$program: /" ) &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
    wait "$pid" || status=1
done
exit $status
