#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up, memory and press-to-pixel figures of the four programs next to their
# plain-Qt floor, and what each control of a window of 10 to 10,000 costs in
# instructions and memory beside plain Qt, on a private Xvfb; then, on Qt's offscreen
# platform, the memo's appends, reads and heap over many presses, and the closing of
# windows of 10,000 and 100,000 controls, each beside plain Qt; then the layout
# preview's time from a save to the redrawn window, on Xvfb: ./bench/run.sh [ROUNDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
"$root/build/bench/bench_probe" "${1:-21}" "$root/build" 2> >(grep -v XDG_RUNTIME_DIR >&2)
# The windows of many controls as programs build them, their layouts compiled in: each
# built against the library installed from this build, as a program outside the tree is.
compiled=$(mktemp -d)
trap 'rm -rf "$compiled"' EXIT
cmake --install "$root/build" --prefix "$compiled/prefix" --component Development >/dev/null
for count in 10 100 1000 10000; do
    "$root/bench/many-controls.sh" "$compiled/prefix" "$compiled/$count" "$count"
done
"$root/build/bench/bench_control_cost" "$root/build" "$compiled" 2> >(grep -v XDG_RUNTIME_DIR >&2)
"$root/build/bench/bench_memo_cost" 100000 20000 2> >(grep -v XDG_RUNTIME_DIR >&2)
"$root/build/bench/bench_close_cost" 10000 100000
"$root/build/bench/bench_preview_redraw" "${1:-21}" "$root/build" 2> >(grep -v XDG_RUNTIME_DIR >&2)
