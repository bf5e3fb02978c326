#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_embedded.sh SOURCE: the example program built as a project that adds the class
# library's folder with add_subdirectory builds it, with GNUInstallDirs never included
# by the project itself and its layout named by a whole path into a subfolder, then
# installed with cmake --install --prefix: its window is built from that layout, its
# own files land under the prefix, in GNUInstallDirs' places, and nothing of the
# library's.
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$source/examples/ampel" "$work/ampel"
sed -i "s|^find_package(DesktopUi.*|add_subdirectory($source/ui desktopui)\nadd_subdirectory($source/common desktopui-common)|" \
    "$work/ampel/CMakeLists.txt"
grep -q '^add_subdirectory' "$work/ampel/CMakeLists.txt" || { echo "the example's CMakeLists.txt no longer finds the library as expected"; exit 1; }
mkdir "$work/ampel/layouts"
mv "$work/ampel/Form1.json" "$work/ampel/layouts/"
sed -i 's|LAYOUT Form1.json|LAYOUT ${CMAKE_CURRENT_SOURCE_DIR}/layouts/Form1.json|' "$work/ampel/CMakeLists.txt"
# A program of the window's library alone that builds the window from the layout its
# build read there and compiled in.
cat >"$work/ampel/layout_found.cpp" <<'CHECK'
#include "Form1.h"
#include <QApplication>
#include <cstdio>
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const TForm1 form(nullptr);
    const bool found = form.Shape1 && form.Button_Rot && form.Button_Gruen && form.ComponentCount() == 3;
    if (!found)
        std::puts("the window lacks the controls of layouts/Form1.json");
    return found ? 0 : 1;
}
CHECK
cat >>"$work/ampel/CMakeLists.txt" <<'CHECK'
add_executable(layout_found EXCLUDE_FROM_ALL layout_found.cpp)
target_link_libraries(layout_found PRIVATE ampel_window)
CHECK
{ cmake -S "$work/ampel" -B "$work/build" -DCMAKE_BUILD_TYPE=Release \
    && cmake --build "$work/build" --parallel \
    && cmake --build "$work/build" --target layout_found \
    && cmake --install "$work/build" --prefix "$work/prefix"; } >"$work/build.log" 2>&1 \
    || { echo "the example does not build with the library added:"; tail -n 40 "$work/build.log"; exit 1; }
"$work/build/layout_found" || exit 1
installed=$(cd "$work/prefix" && find . -type f | sort)
expected="./bin/ampel
./share/applications/de.beispiel.ampel.desktop
./share/icons/hicolor/scalable/apps/de.beispiel.ampel.svg
./share/metainfo/de.beispiel.ampel.metainfo.xml"
if [ "$installed" != "$expected" ]; then
    echo "installed under the prefix:"; echo "$installed"
    echo "expected:"; echo "$expected"
    exit 1
fi
# And nothing outside it.
if grep -E '^-- (Installing|Up-to-date): ' "$work/build.log" | grep -v -F -- "$work/prefix/"; then
    echo "installed outside the prefix"; exit 1
fi
echo "the program alone is installed, under its prefix"
