#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up, memory and press-to-pixel figures of the four programs next to their
# plain-Qt floor, on a private Xvfb: ./bench/run.sh [ROUNDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
"$root/build/bench/bench_probe" "${1:-21}" "$root/build" 2> >(grep -v XDG_RUNTIME_DIR >&2)
