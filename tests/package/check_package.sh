#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package, checks it as a distribution would (lintian, AppStream),
# installs it into a private root as dpkg would install it on a machine, checks the
# programs, menu entries, metainfo and manual pages, then purges it and checks that
# nothing is left behind.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
programs="tipcard stickgame shapecycle clickswap"
domain=de.kleineprogramme

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null
deb=$(ls "$work"/out/*.deb)
field() { dpkg-deb -f "$deb" "$1"; }
field Suggests | grep -qw qt6-wayland || { echo "the package does not suggest qt6-wayland"; exit 1; }
field Recommends | grep -qw qt6-translations-l10n || { echo "the package does not recommend qt6-translations-l10n"; exit 1; }
field Depends | grep -qw qt6-translations-l10n && { echo "the package depends on qt6-translations-l10n"; exit 1; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ "$(field Version)" = "$version" ] || { echo "the package is version $(field Version), the project $version"; exit 1; }
# What the programs load at run time, which no library link tells: the faces drawn
# in place of the stored one, the narrow one in its own package from Debian 13 on.
for needed in fonts-liberation fonts-liberation-sans-narrow; do
    field Depends | grep -qw "$needed" || { echo "the package does not depend on $needed"; exit 1; }
done

# lintian: no error and no warning; what it only informs of may stand.
if command -v lintian >/dev/null; then
    lintian --fail-on error,warning -EvIL +pedantic "$deb" >"$work/lintian" 2>&1 \
        || { echo "lintian finds:"; grep -E '^[EW]:' "$work/lintian" || cat "$work/lintian"; exit 1; }
fi

root="$work/root"
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
touch "$root/var/lib/dpkg/status"
dpkg_in_root() { dpkg --force-not-root --force-depends --instdir="$root" --admindir="$root/var/lib/dpkg" "$@" >/dev/null; }

dpkg_in_root -i "$deb"
test -s "$root/usr/share/doc/kleine-programme/copyright" || { echo "missing copyright file"; exit 1; }
for program in $programs; do
    id=$domain.$program
    test -x "$root/usr/bin/$program" || { echo "missing program $program"; exit 1; }
    entry="$root/usr/share/applications/$id.desktop"
    desktop-file-validate "$entry"
    grep -q "^Exec=$program$" "$entry" || { echo "$entry does not start $program"; exit 1; }
    grep -q "^Icon=$id$" "$entry" || { echo "$entry names another icon"; exit 1; }
    grep -q "^Keywords=." "$entry" || { echo "$entry has no keywords"; exit 1; }
    test -s "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" || { echo "missing icon of $program"; exit 1; }
    metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
    grep -q "<release version=\"$version\"" "$metainfo" || { echo "$metainfo names another version"; exit 1; }
    for manual in "$root/usr/share/man/man1/$program.1.gz" "$root/usr/share/man/de/man1/$program.1.gz"; do
        zcat "$manual" | grep -q "\"$version\"" || { echo "$manual is missing or names another version"; exit 1; }
    done
done

# AppStream: each metainfo valid, and a software centre's catalogue of the installed
# tree lists all four programs.
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --pedantic --no-net --explain "$root"/usr/share/metainfo/*.xml >"$work/validate" 2>&1 \
        || { cat "$work/validate"; exit 1; }
    appstreamcli compose --no-color --result-root="$work/catalogue" --origin=kleine-programme "$root" \
        >"$work/compose" 2>&1 || { cat "$work/compose"; exit 1; }
    # AppStream 0.16 writes the catalogue under app-info, 1.0 under swcatalog.
    catalogue=$(find "$work/catalogue" -name 'kleine-programme.xml.gz' -path '*/xml/*')
    [ -n "$catalogue" ] || { echo "compose wrote no catalogue:"; cat "$work/compose"; exit 1; }
    for program in $programs; do
        zcat $catalogue | grep -q "<id>$domain.$program</id>" \
            || { echo "the catalogue does not list $program:"; cat "$work/compose"; exit 1; }
    done
fi

dpkg_in_root --purge kleine-programme
left=$(find "$root" -path "$root/var" -prune -o -type f -print)
[ -z "$left" ] || { echo "left behind after removal:"; echo "$left"; exit 1; }
echo "package installs and removes cleanly"
