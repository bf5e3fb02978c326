#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_program_entry.sh arguments CMAKE GENERATOR PROGRAM_FILES
# check_program_entry.sh files CMAKE GENERATOR PROGRAM_FILES CXX APPSTREAMCLI DESKTOP_FILE_VALIDATE
#
# desktopui_add_program (PROGRAM_FILES/DesktopUiProgram.cmake) in small projects of its
# own, configured only: "arguments" gives it wrong arguments, each of which must stop
# the configure with one line naming it; "files" gives it texts with everything XML and
# desktop entries escape, and the menu entries and metainfo it writes must validate.
set -euo pipefail
mode=$1 cmake=$2 generator=$3 program_files=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The project: the program's files (empty, as nothing is compiled) and the calls in
# calls.cmake. Without a compiler the checks run and nothing after them can.
project=$work/project
mkdir -p "$project/layouts"
touch "$project"/{Form1.cpp,Form1.h,main.cpp,Form1.json,icon.svg}
cat >"$project/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(ProgramEntry VERSION 1.0.0 LANGUAGES NONE)
include($program_files/DesktopUiProgram.cmake)
if(WITH_QT)
    enable_language(CXX)
    find_package(Qt6 REQUIRED COMPONENTS Core)
    # The library's targets, which a configure needs only by name.
    add_library(DesktopUi::ui INTERFACE IMPORTED)
    add_executable(DesktopUi::draw_window_icon IMPORTED)
    set_target_properties(DesktopUi::draw_window_icon PROPERTIES IMPORTED_LOCATION /bin/true)
    add_executable(DesktopUi::bind_layout IMPORTED)
    set_target_properties(DesktopUi::bind_layout PROPERTIES IMPORTED_LOCATION /bin/true)
endif()
include(calls.cmake)
EOF
files="ICON icon.svg LAYOUT Form1.json WINDOW Form1.cpp Form1.h MAIN main.cpp"
id="ID de.beispiel.probe"
texts="TITLE Probe SUMMARY \"Eine Probe\" DESCRIPTION \"Ein Programm zur Probe.\""

configure() {
    rm -rf "$work/build"
    "$cmake" -S "$project" -B "$work/build" -G "$generator" -Wno-dev "$@" >"$work/out" 2>&1
}

if [ "$mode" = arguments ]; then
    failed=0
    # Each case: the arguments after the program's name (CMake syntax), then the line
    # the configure must stop with (after "desktopui_add_program(probe): ").
    while IFS='|' read -r arguments expected; do
        [ -n "$arguments" ] || continue
        echo "desktopui_add_program(probe $files $arguments)" >"$project/calls.cmake"
        if configure; then
            echo "accepted: $arguments"; failed=1; continue
        fi
        # The line, alone: CMake's call stack or the end follows it.
        if ! line="desktopui_add_program(probe): $expected" awk '
                BEGIN { line = ENVIRON["line"] }
                found { exit !($0 == "" || $0 ~ /^Call Stack/) }
                { sub(/^ +/, "") }
                index($0, line) == 1 { found = 1 }
                END { if (!found) exit 1 }' "$work/out"; then
            echo "not refused with the line \"$expected\": $arguments"; sed 's/^/    /' "$work/out"; failed=1
        fi
    done <<EOF
$id ICON lampe.svg|ICON 'lampe.svg' must be a file of the program's
$id LAYOUT layouts|LAYOUT 'layouts' must be a file of the program's
ID "de.beispiel.ämpel"|ID 'de.beispiel.ämpel' must be a reverse-DNS id
ID "de.beispiel.tee kaffee"|ID 'de.beispiel.tee kaffee' must be a reverse-DNS id
ID [[de.beispiel."tee"]]|ID 'de.beispiel."tee"' must be a reverse-DNS id
ID ampel|ID 'ampel' must be a reverse-DNS id
ID de-beispiel.werk.ampel|ID 'de-beispiel.werk.ampel' must be a reverse-DNS id
ID de.beispiel.2ampel|ID 'de.beispiel.2ampel' must be a reverse-DNS id
$id TITLE "Tee"|TITLE 'Tee' needs a SUMMARY
$id TITLE "Tee" SUMMARY "Tee"|TITLE 'Tee' needs a DESCRIPTION
$id SUMMARY "Tee"|SUMMARY needs a TITLE
$id TITLE "Tee" SUMMARY "Tee und\nKaffee" DESCRIPTION "Tee."|SUMMARY 'Tee und\nKaffee' must be one line of text
$id TITLE "Tee\tKaffee" SUMMARY "Tee" DESCRIPTION "Tee."|TITLE 'Tee\tKaffee' must be one line of text
$id TITLE "Tee" SUMMARY "Tee von https://example.org" DESCRIPTION "Tee."|SUMMARY 'Tee von https://example.org' must be one line of text without a web address
$id TITLE "Eine Teekanne für Grüntee, Schwarztee & Kräuter" SUMMARY "Tee" DESCRIPTION "Tee."|TITLE 'Eine Teekanne für Grüntee, Schwarztee & Kräuter' must be one line of text without a web address, at most 40 bytes
$id $texts KEYWORDS Tee "Kaffee\nMilch"|KEYWORDS 'Kaffee\nMilch' must be one line
$id $texts KEYWORDS Tee ""|KEYWORDS '' must be one line
$id $texts CATEGORIES "Game Logic"|CATEGORIES 'Game Logic' must be a menu category
$id $texts HOMEPAGE "ftp://example.org"|HOMEPAGE 'ftp://example.org' must be an http or https address
$id $texts HOMEPAGE "https://example.org/tee kaffee"|HOMEPAGE 'https://example.org/tee kaffee' must be an http or https address
$id $texts RELEASE_DATE 2026-13-01|RELEASE_DATE '2026-13-01' must be a date YYYY-MM-DD
$id $texts LICENSE "MIT</project_license>"|LICENSE 'MIT</project_license>' must be an SPDX licence expression
$id $texts METADATA_LICENSE GPL-3.0-or-later|METADATA_LICENSE 'GPL-3.0-or-later' must be one of the permissive licences
$id $texts LICENCE MIT|argument 'LICENCE' must be one of
$id LANGUAGE de_DE|LANGUAGE 'de_DE' must be a primary language tag of two or three lowercase ASCII letters, such as de or en
$id LANGUAGE Deutsch|LANGUAGE 'Deutsch' must be a primary language tag
$id LANGUAGE|LANGUAGE is given no value
$id $texts DESCRIPTION|DESCRIPTION is given no value
EOF
    [ $failed = 0 ] && echo "every wrong argument refused with its line"
    exit $failed
fi

cxx=$5 appstreamcli=$6 desktop_file_validate=$7
# Each case: a program's name, then its arguments after ID and its files.
cases=(
    "escaped|TITLE \"Tee & Kaffee\" SUMMARY [[Kocht <Tee> & \"Kaffee\" für 'alle']]
        DESCRIPTION [[Für Tee & Kaffee; <b>fett</b> ist hier kein Markup, \"Zitate\" und 'Apostrophe' auch nicht.]]
        DEVELOPER \"Müller & Söhne <Tee>\" CATEGORIES Utility X-Tee_Kaffee
        KEYWORDS \"Tee;Kaffee\" \"Milch & Zucker\" \"<heiß>\" [[\\\"Grüntee\\\"]]
        HOMEPAGE \"https://example.org/?tee=1&kaffee=2\" RELEASE_DATE 2026-12-15 LICENSE MIT"
    "bare|TITLE \"Ohne Stichwörter\" SUMMARY \"Nichts zu suchen, keine Lizenz\" DESCRIPTION \"Ein Programm ohne Stichwörter, Kategorien, Entwickler und Lizenz.\"
        HOMEPAGE https://example.org"
    "empty_lists|TITLE \"Leere Listen\" SUMMARY \"Stichwörter und Kategorien leer gegeben\" DESCRIPTION \"Wie ein Aufruf, der leere Listen weiterreicht.\"
        KEYWORDS CATEGORIES HOMEPAGE https://example.org LICENSE \"GPL-3.0-or-later OR MIT\" METADATA_LICENSE CC0-1.0"
    "Tee-Kaffee|TITLE \"Tee; Kaffee \\\\ Milch\" SUMMARY \" Vorn ein Leerzeichen; hinten ein Backslash \\\\\"
        DESCRIPTION \"Über Zeilen\ngeschrieben,\tmit Tabulator.\" CATEGORIES Game KEYWORDS Nim
        HOMEPAGE http://example.org DEVELOPER \"Ä\" LICENSE \"(MIT OR Apache-2.0) AND BSD-3-Clause\""
    "longest|TITLE \"Größte Länge: vierzig Bytes, Ümlaute\" SUMMARY \"Neunzig Bytes, Umlaute zählen doppelt: äöüß ÄÖÜ, so lang wie es geht, und nie mehr\"
        DESCRIPTION \"Die längsten Texte, die AppStream noch ohne Warnung nimmt.\" HOMEPAGE https://example.org"
)
: >"$project/calls.cmake"
for entry in "${cases[@]}"; do
    name=${entry%%|*}
    echo "desktopui_add_program($name ID de.beispiel_werk.$name $files ${entry#*|})" >>"$project/calls.cmake"
done
configure -DWITH_QT=ON -DCMAKE_CXX_COMPILER="$cxx" || { cat "$work/out"; exit 1; }
failed=0
for entry in "${cases[@]}"; do
    name=${entry%%|*}
    id=de.beispiel_werk.$name
    "$desktop_file_validate" "$work/build/$id.desktop" >"$work/desktop" 2>&1 && ! grep -q . "$work/desktop" \
        || { echo "$id.desktop:"; cat "$work/desktop" "$work/build/$id.desktop"; failed=1; }
    "$appstreamcli" validate --pedantic --no-net --explain "$work/build/$id.metainfo.xml" >"$work/metainfo" 2>&1 \
        || { echo "$id.metainfo.xml:"; cat "$work/metainfo" "$work/build/$id.metainfo.xml"; failed=1; }
done
# What was said is written, no more: the licence as given or none, the metadata's own,
# the key and element of an empty list left out.
metainfo() { grep -c "$2" "$work/build/de.beispiel_werk.$1.metainfo.xml" || true; }
desktop() { grep -c "$2" "$work/build/de.beispiel_werk.$1.desktop" || true; }
expect() { [ "$2" = "$3" ] || { echo "$1: $2 times, not $3"; failed=1; }; }
expect "escaped: project_license MIT" "$(metainfo escaped '<project_license>MIT</project_license>')" 1
expect "escaped: Name as given" "$(desktop escaped '^Name=Tee & Kaffee$')" 1
expect "escaped: a keyword's semicolon" "$(desktop escaped '^Keywords=Tee\\;Kaffee;Milch & Zucker;<heiß>;\\\\"Grüntee\\\\";$')" 1
expect "bare: project_license" "$(metainfo bare project_license)" 0
expect "bare: metadata_license FSFAP" "$(metainfo bare '<metadata_license>FSFAP</metadata_license>')" 1
expect "empty_lists: metadata_license CC0-1.0" "$(metainfo empty_lists '<metadata_license>CC0-1.0</metadata_license>')" 1
for name in bare empty_lists; do
    expect "$name: keywords" "$(metainfo $name '<keywords>')" 0
    expect "$name: Keywords" "$(desktop $name '^Keywords')" 0
    expect "$name: Categories" "$(desktop $name '^Categories')" 0
done
expect "Tee-Kaffee: the leading space" "$(desktop Tee-Kaffee '^Comment=\\sVorn')" 1
[ $failed = 0 ] && echo "${#cases[@]} menu entries and metainfo files valid"
exit $failed
