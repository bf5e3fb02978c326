#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_example.sh SOURCE BUILD SUITE: installs the class library's Development component
# from BUILD into a fresh prefix, builds the example program from its own folder against
# that prefix alone, as a program outside this tree is built, and runs SUITE on it.
set -euo pipefail
source=$1
build=$2
suite=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" --component Development >"$work/install.log" \
    || { cat "$work/install.log"; exit 1; }
# Nothing but the library and its preview: no program of this tree's, none of its
# private headers.
if find "$prefix" -path '*/bin/*' ! -name desktopui-preview -o -name WidgetOf.h -o -name LayoutReader.h -o -name '*_p.h' -o -name StoredProperties.h | grep .; then
    echo "the Development component installs more than the library"; exit 1
fi
{ cmake -S "$source/examples/ampel" -B "$work/ampel" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_PREFIX_PATH="$prefix" \
    && cmake --build "$work/ampel"; } >"$work/ampel.log" 2>&1 \
    || { echo "the example does not build against the installed library:"; tail -n 40 "$work/ampel.log"; exit 1; }
AMPEL="$work/ampel/ampel" "$suite"
