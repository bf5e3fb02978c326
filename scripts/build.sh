#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/build.sh [TARGET...]: configures when needed and builds incrementally into build/.
#
# Without a target it builds everything, the tests included. With targets (a program's
# name, say) it builds only those and what they link; a build configured that way
# leaves the tests out until a build of everything needs them. A configure that failed
# (a package missing, say) is run again on the next build, and so is one that left the
# tests out for want of GoogleTest. It shows ninja's counter of the build steps, with
# the seconds since the build started; CMake's own lines go to build/configure.log and
# only its warnings and errors are shown.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
targets=("$@")

testing=ON
[ ${#targets[@]} -gt 0 ] && testing=OFF
configured=$(sed -n 's/^BUILD_TESTING:BOOL=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
gtest_missing=$(sed -n 's/^GTEST_MISSING:INTERNAL=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
if [ ! -f "$build/build.ninja" ] || { [ "$testing" = ON ] && { [ "$configured" != ON ] || [ "$gtest_missing" = ON ]; }; }; then
    # A build that has the tests keeps them.
    [ "$configured" = ON ] && testing=ON
    echo "Configuring build/ (CMake; its lines in build/configure.log)"
    mkdir -p "$build"
    # A build with the tests has every suite or fails: ./test runs them all.
    suites=()
    [ "$testing" = ON ] && suites=(-DREQUIRE_ALL_SUITES=ON)
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$testing \
        "${suites[@]}" >"$build/configure.log" \
        || { echo "CMake could not configure build/; see build/configure.log" >&2; exit 1; }
fi
export NINJA_STATUS=${NINJA_STATUS:-"[%f/%t %es] "}
cmake --build "$build" ${targets[@]:+--target "${targets[@]}"}
