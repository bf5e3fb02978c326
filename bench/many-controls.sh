#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A program of COUNT controls (check boxes, buttons, labels and figures in turn, in a
# grid), written into FOLDER and built there against the library installed at PREFIX,
# as a program outside this tree is: ./bench/many-controls.sh PREFIX FOLDER COUNT
# Its window class has a field for each control and one handler for every click and
# press; the program is FOLDER/build/many. Count its start with callgrind and
# /usr/bin/time -v as bench_probe counts the programs'.
set -euo pipefail
prefix=$1 folder=$2 count=$3
mkdir -p "$folder"
kinds=(TCheckBox TButton TLabel TShape)
{
    echo '{"name": "Form1", "Left": 0, "Top": 0, "Width": 1600, "Height": 1200, "Caption": "Viele",'
    echo ' "PixelsPerInch": 96, "TextHeight": 13, "controls": ['
    for ((i = 1; i <= count; i++)); do
        kind=${kinds[$(((i - 1) % 4))]}
        x=$(((i - 1) % 40 * 40)) y=$(((i - 1) / 40 % 100 * 12))
        case $kind in
        TCheckBox) extra="\"Caption\": \"$i\", \"TabOrder\": $i, \"OnClick\": \"Clicked\"" ;;
        TButton) extra="\"Caption\": \"&$i\", \"TabOrder\": $i, \"OnClick\": \"Clicked\"" ;;
        TLabel) extra="\"Caption\": \"$i\"" ;;
        TShape) extra="\"Shape\": \"stCircle\", \"Brush\": {\"Color\": \"clRed\"}, \"OnMouseDown\": \"Pressed\"" ;;
        esac
        [ "$i" -lt "$count" ] && comma=, || comma=
        echo "  {\"name\": \"${kind#T}$i\", \"kind\": \"$kind\", \"Left\": $x, \"Top\": $y, \"Width\": 38, \"Height\": 11, $extra}$comma"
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
    for ((i = 1; i <= count; i++)); do
        kind=${kinds[$(((i - 1) % 4))]}
        echo "    $kind* ${kind#T}$i {};"
    done
    echo '    void Clicked(TObject*) { }'
    echo '    void Pressed(TObject*, TMouseButton, TShiftState, int, int) { }'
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
