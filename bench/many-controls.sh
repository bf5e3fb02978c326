#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A program of COUNT controls, the window of bench_control_cost (check boxes, buttons,
# labels and figures in turn, in a grid) with its layout compiled in as a program's
# build compiles it, written into FOLDER and built there against the library installed
# at PREFIX, as a program outside this tree is: ./bench/many-controls.sh PREFIX FOLDER
# COUNT. Its window class has a field for each control; the program is
# FOLDER/build/many. Count its start with callgrind and /usr/bin/time -v as
# bench_control_cost counts its windows'.
set -euo pipefail
prefix=$1 folder=$2 count=$3
mkdir -p "$folder"
kinds=(TCheckBox TButton TLabel TShape)
captions=(B K L)
# The grid of bench_control_cost's windows (bench/controls/Grid.h): 125 to a row, each
# control 9 by 11 pixels, 10 apart across and 12 down.
{
    echo '{"name": "Form1", "Left": 0, "Top": 0, "Width": 1260, "Height": 1000, "Caption": "Steuerelemente",'
    echo ' "controls": ['
    for ((i = 0; i < count; i++)); do
        kind=${kinds[$((i % 4))]}
        x=$((4 + i % 125 * 10)) y=$((4 + i / 125 * 12))
        caption=
        [ "$kind" != TShape ] && caption=", \"Caption\": \"${captions[$((i % 4))]}\""
        [ $((i + 1)) -lt "$count" ] && comma=, || comma=
        echo "  {\"name\": \"Control$((i + 1))\", \"kind\": \"$kind\", \"Left\": $x, \"Top\": $y, \"Width\": 9, \"Height\": 11$caption}$comma"
    done
    echo ']}'
} >"$folder/Form1.json"
{
    echo '#pragma once'
    for kind in "${kinds[@]}"; do echo "#include \"ui/controls/${kind#T}.h\""; done
    echo '#include "ui/controls/Form.h"'
    echo 'class TForm1 : public TForm {'
    echo 'public:'
    echo '    explicit TForm1(TComponent* owner);'
    for ((i = 0; i < count; i++)); do
        echo "    ${kinds[$((i % 4))]}* Control$((i + 1)) {};"
    done
    echo '};'
} >"$folder/Form1.h"
cat >"$folder/Form1.cpp" <<'EOF'
#include "Form1.h"
#include "Form1Layout.h"

TForm1::TForm1(TComponent* owner)
    : TForm(owner)
{
    LoadLayout(Form1Layout(*this));
}
EOF
cat >"$folder/main.cpp" <<'EOF'
#include "Form1.h"

#include "common/Startup.h"

int main(int argc, char** argv)
{
    return RunProgram<TForm1>(argc, argv, DESKTOP_ENTRY);
}
EOF
cp "$(dirname "$0")/../examples/ampel/ampel.svg" "$folder/many.svg"
cat >"$folder/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.25)
project(Many LANGUAGES CXX)
find_package(DesktopUi 1 CONFIG REQUIRED)
desktopui_add_program(many ID de.beispiel.many ICON many.svg LAYOUT Form1.json
    WINDOW Form1.cpp Form1.h MAIN main.cpp LANGUAGE de
    TITLE "Viele" SUMMARY "Ein Fenster vieler Knöpfe" DESCRIPTION "Ein Fenster vieler Knöpfe." LICENSE MIT)
EOF
cmake -S "$folder" -B "$folder/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$folder/build" >/dev/null
