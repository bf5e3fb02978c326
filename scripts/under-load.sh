#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/under-load.sh [RUNS] [CTEST ARGUMENTS...]: runs the whole suite RUNS times in a
# row (3 by default) while a second build keeps the machine busy beside it, as on a
# shared CI machine: the programs and the library rebuilt from scratch, over and over,
# into a tree of their own (build/under-load), with four compile jobs a core (a load of
# about 8 on 2 cores), though no more than one a GiB of free memory, as a compile that
# runs the machine out of memory tests the kernel's choice of whom to kill instead. Not
# niced: a niced build yields the cores to the suite, and another user's build does not.
# UNDER_LOAD_JOBS sets the number of jobs. Prints each run's result, its time and the
# lowest and highest load seen during it; fails when a run did.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-3}
shift || true
"$root/scripts/setup.sh"
"$root/scripts/build.sh"

busy="$root/build/under-load"
cmake -S "$root" -B "$busy" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
free_gib=$(awk '/^MemAvailable:/ { print int($2 / 1048576) }' /proc/meminfo)
jobs=$(($(nproc) * 4 < free_gib ? $(nproc) * 4 : free_gib))
jobs=${UNDER_LOAD_JOBS:-$((jobs > 1 ? jobs : 1))}
echo "busy rebuild: $jobs compile jobs on $(nproc) cores"
# In a session of its own, so that the whole loop and its compilers stop together; past
# ccache, which would answer the rebuilds from its cache instead of compiling.
CCACHE_DISABLE=1 setsid bash -c "while true; do ninja -C '$busy' -t clean >/dev/null; ninja -C '$busy' -j$jobs >/dev/null 2>&1 || true; done" &
load=$!
# The one-minute load every 15 s, a line each, for the range each run saw.
loads="$root/build/under-load-loads"
setsid bash -c "while true; do cut -d' ' -f1 /proc/loadavg; sleep 15; done" >"$loads" &
sampler=$!
trap 'kill -- -$load -$sampler 2>/dev/null || true' EXIT

failed=0
# As many tests at once as ./test runs.
at_once=$(nproc)
at_once=$((at_once < 2 ? 2 : at_once > 8 ? 8 : at_once))
cd "$root/build"
for run in $(seq "$runs"); do
    start=$(date +%s)
    from=$(wc -l <"$loads")
    status=passed
    ctest --output-on-failure -j$at_once "$@" >"$root/build/under-load-$run.log" 2>&1 || { status=FAILED; failed=1; }
    # A run shorter than the sampler's step saw only the load at its end.
    range=$({ tail -n +"$((from + 1))" "$loads"; cut -d' ' -f1 /proc/loadavg; } | sort -n | sed -n '1p;$p' | paste -sd' ')
    echo "run $run of $runs: $status in $(($(date +%s) - start)) s (load ${range// / to }); log build/under-load-$run.log"
done
exit $failed
