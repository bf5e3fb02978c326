#!/usr/bin/env bash
# Builds the Debian package, installs it into a private root as dpkg would install it
# on a machine, checks the programs and menu entries, then purges it and checks
# that nothing is left behind.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null
deb=$(ls "$work"/out/*.deb)
dpkg-deb -f "$deb" Suggests | grep -qw qt6-wayland || { echo "the package does not suggest qt6-wayland"; exit 1; }
root="$work/root"
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
touch "$root/var/lib/dpkg/status"
dpkg_in_root() { dpkg --force-not-root --force-depends --instdir="$root" --admindir="$root/var/lib/dpkg" "$@" >/dev/null; }

# What the programs load at run time, which no library link tells: the faces drawn
# in place of the stored one, the narrow one in its own package from Debian 13 on.
for needed in fonts-liberation fonts-liberation-sans-narrow; do
    dpkg-deb -f "$deb" Depends | grep -qw "$needed" || { echo "the package does not depend on $needed"; exit 1; }
done

dpkg_in_root -i "$deb"
for program in tipcard stickgame shapecycle clickswap; do
    test -x "$root/usr/bin/$program" || { echo "missing program $program"; exit 1; }
    entry="$root/usr/share/applications/$program.desktop"
    desktop-file-validate "$entry"
    grep -q "^Exec=$program$" "$entry" || { echo "$entry does not start $program"; exit 1; }
    grep -q "^Icon=$program$" "$entry" || { echo "$entry names no icon"; exit 1; }
    test -s "$root/usr/share/icons/hicolor/scalable/apps/$program.svg" || { echo "missing icon of $program"; exit 1; }
done

dpkg_in_root --purge kleine-programme
left=$(find "$root" -path "$root/var" -prune -o -type f -print)
[ -z "$left" ] || { echo "left behind after removal:"; echo "$left"; exit 1; }
echo "package installs and removes cleanly"
