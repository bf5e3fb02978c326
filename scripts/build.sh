#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/build.sh [TARGET...]: configures when needed and builds incrementally into build/.
#
# Without a target it builds everything, the tests included. With targets (a program's
# name, say) it builds only those and what they link; a build configured that way
# leaves the tests out until a build of everything needs them. A configure that failed
# (a package missing, say) is run again on the next build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
targets=("$@")

testing=ON
[ ${#targets[@]} -gt 0 ] && testing=OFF
configured=$(sed -n 's/^BUILD_TESTING:BOOL=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
if [ ! -f "$build/build.ninja" ] || { [ "$testing" = ON ] && [ "$configured" != ON ]; }; then
    # A build that has the tests keeps them.
    [ "$configured" = ON ] && testing=ON
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$testing >/dev/null
fi
cmake --build "$build" ${targets[@]:+--target "${targets[@]}"} -- --quiet | { grep -v '^ninja: no work to do\.$' || true; }
