#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fuzzes the stored-layout reader for $1 seconds (default 600), starting from the
# seeds in tests/fuzz/seeds; new inputs go to a corpus under the build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
build=$(cd "${2:-$root/build}" && pwd)
if [ $# -lt 2 ]; then
    "$root/scripts/setup.sh"
    "$root/scripts/build.sh"
fi
corpus="$build/fuzz-corpus"
mkdir -p "$corpus"
cd "$build"
# Fontconfig keeps caches it fills at first use and refreshes now and then for the
# life of the process; they are not the reader's.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
status=0
"$build/fuzzing/tests/fuzz/layout_fuzzer" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
    -print_final_stats=1 "$corpus" "$root/tests/fuzz/seeds" >"$build/fuzz.log" 2>&1 || status=$?
grep -v -E 'XDG_RUNTIME_DIR|^#[0-9]+.*(NEW|REDUCE|pulse)' "$build/fuzz.log" || true
exit $status
