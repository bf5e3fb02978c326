#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Pastes of 10^4 to 10^6 characters (or up to $1) into the tip card's memo, unbroken and
# as words: the time of the paste and of one key after it, and how each grows with the
# text: ./bench/memo-paste.sh [MAX_CHARACTERS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
"$root/build/bench/bench_memo_paste" "${1:-1000000}" 2> >(grep -v XDG_RUNTIME_DIR >&2)
