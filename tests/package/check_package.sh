#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_package.sh SOURCE: builds the Debian packages twice from SOURCE with
# scripts/package.sh (dpkg-buildpackage, as a user who is not root, without network), in
# two folders, and checks that both builds give the same bytes; checks them as a
# distribution would (lintian on the .changes, AppStream), installs them into a private
# root as dpkg would install them on a machine, checks the programs, menu entries,
# icons, metainfo and manual pages, then purges them and checks that nothing is left.
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
programs="tipcard stickgame shapecycle clickswap"
domain=de.kleineprogramme
# The packages' own time stamps are tested, not a caller's.
unset SOURCE_DATE_EPOCH

# Each build in a folder under $work, so that a build path left in a program shows.
# (A build as nobody must reach it.) Both from one snapshot of the working tree, which
# may change while they run.
chmod 755 "$work"
mkdir -m 755 "$work/tmp"
tree=$(git -C "$source" stash create)
tree=${tree:-HEAD}
untracked=$(git -C "$source" ls-files --others --exclude-standard)
for folder in "$work/one" "$work/two"; do
    TMPDIR="$work/tmp" "$source/scripts/package.sh" "$folder" "$tree" >"$folder.log" 2>&1 || {
        echo "the package build into $folder failed:"
        # CMake's and the compiler's own lines first: the log's end is often the
        # configure's test compilations.
        grep -E -m 10 -A 3 '^CMake Error|error:' "$folder.log" || tail -n 40 "$folder.log"
        [ -z "$untracked" ] || echo "(git does not track, so the tarball lacks: $(echo $untracked))"
        exit 1
    }
done
# Every binary package, the debug symbols' included.
for first in "$work"/one/*.deb; do
    second=$work/two/$(basename "$first")
    if ! cmp -s "$first" "$second"; then
        echo "two builds of one source give different packages $(basename "$first"):"
        for deb in "$first" "$second"; do
            dpkg-deb -R "$deb" "$deb.tree"
            dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time >"$deb.list"
        done
        diff "$first.list" "$second.list" || true
        diff -rq "$first.tree" "$second.tree" || true
        exit 1
    fi
done
deb=$(ls "$work"/one/kleine-programme_*.deb)
dev=$(ls "$work"/one/libdesktopui-dev_*.deb)
# Installable on the release they were built on: apt finds every dependency, with its
# version, among what this machine has or its archive offers.
for package in "$deb" "$dev"; do
    apt-get -s -q install "$package" >"$work/apt" 2>&1 \
        || { echo "$(basename "$package") cannot be installed here:"; grep -E 'Depends|^E:' "$work/apt"; exit 1; }
done
field() { dpkg-deb -f "$deb" "$1"; }
field Suggests | grep -qw qt6-wayland || { echo "the package does not suggest qt6-wayland"; exit 1; }
field Recommends | grep -qw qt6-translations-l10n || { echo "the package does not recommend qt6-translations-l10n"; exit 1; }
field Depends | grep -qw qt6-translations-l10n && { echo "the package depends on qt6-translations-l10n"; exit 1; }
# Before Qt 6.5 the programs read Qt's private platform interface, which holds only for
# the Qt they were built with.
qt=$(dpkg-query -W -f='${Version}' qt6-base-dev)
if dpkg --compare-versions "$qt" lt 6.5; then
    field Depends | grep -q "qt6-base-abi (= ${qt%%[+~-]*})" || { echo "on Qt $qt the programs do not depend on qt6-base-abi"; exit 1; }
fi
full_version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
version=${full_version%-*}
[ "$(field Version)" = "$full_version" ] || { echo "the package is version $(field Version), the changelog $full_version"; exit 1; }
# What the programs load at run time, which no library link tells: the faces drawn
# in place of the stored one, the narrow one in its own package from Debian 13 on.
for needed in fonts-liberation fonts-liberation-sans-narrow; do
    field Depends | grep -qw "$needed" || { echo "the package does not depend on $needed"; exit 1; }
done

# lintian, pedantic, on everything the build made: nothing but the tags that
# doc/packaging.md explains, each there with its reason.
# (Those this release's lintian knows: it refuses to suppress a tag it has never heard of.)
explained=$(sed -n 's/^- `\([a-z0-9-]*\)`.*/\1/p' "$source/doc/packaging.md" \
    | while read -r tag; do lintian-explain-tags "$tag" >/dev/null 2>&1 && echo "$tag"; done | paste -sd,)
changes=$(ls "$work"/one/*.changes)
lintian --fail-on error,warning,info,pedantic ${explained:+--suppress-tags "$explained"} -EvIL +pedantic "$changes" \
    >"$work/lintian" 2>&1 || { echo "lintian finds:"; grep -E '^[EWIPXO]:' "$work/lintian" || cat "$work/lintian"; exit 1; }

# The development package: what a program built against the library needs, in
# Debian's places, and nothing of the programs.
devfield() { dpkg-deb -f "$dev" "$1"; }
[ "$(devfield Section)" = libdevel ] || { echo "the development package is in section $(devfield Section)"; exit 1; }
[ "$(devfield Version)" = "$full_version" ] || { echo "the development package is version $(devfield Version)"; exit 1; }
for needed in qt6-base-dev libfontconfig-dev libxkbcommon-dev; do
    devfield Depends | grep -qw "$needed" || { echo "the development package does not depend on $needed"; exit 1; }
done
# Before Qt 6.5 the library needs Qt's private Gui module, from 6.5 on not.
if dpkg --compare-versions "$qt" lt 6.5; then
    devfield Depends | grep -qw qt6-base-private-dev || { echo "on Qt $qt the development package does not depend on qt6-base-private-dev"; exit 1; }
elif devfield Depends | grep -qw qt6-base-private-dev; then
    echo "on Qt $qt the development package depends on qt6-base-private-dev"; exit 1
fi

root="$work/root"
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
touch "$root/var/lib/dpkg/status"
# Without the packages' dependencies in the root: dpkg's lines on them go to a log.
dpkg_in_root() {
    dpkg --force-not-root --force-depends --instdir="$root" --admindir="$root/var/lib/dpkg" "$@" >"$work/dpkg.log" 2>&1 \
        || { cat "$work/dpkg.log"; return 1; }
}

dpkg_in_root -i "$deb" "$dev"
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
for file in usr/include/desktopui/ui/controls/Form.h usr/include/desktopui/common/Startup.h \
    usr/lib/$multiarch/libdesktopui.a usr/lib/$multiarch/cmake/DesktopUi/DesktopUiConfig.cmake \
    usr/lib/$multiarch/cmake/DesktopUi/DesktopUiConfigVersion.cmake usr/libexec/desktopui/draw_window_icon \
    usr/libexec/desktopui/bind_layout usr/bin/desktopui-preview usr/share/man/man1/desktopui-preview.1.gz \
    usr/share/doc/libdesktopui-dev/copyright usr/share/doc/libdesktopui-dev/examples/ampel/CMakeLists.txt; do
    test -s "$root/$file" || { echo "the development package lacks /$file"; exit 1; }
done
# The library's inside is not installed.
if [ -e "$root/usr/include/desktopui/ui/core/WidgetOf.h" ]; then echo "a private header is installed"; exit 1; fi
# Of commands, the layout preview alone; the programs are the other package's.
if dpkg-deb -c "$dev" | grep ' \./usr/bin/.' | grep -qv ' \./usr/bin/desktopui-preview$'; then
    echo "the development package holds programs"; exit 1
fi
if dpkg-deb -c "$deb" | grep -q 'desktopui-preview'; then echo "the programs' package holds the layout preview"; exit 1; fi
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
    for size in 48 64 128; do
        icon="$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png"
        file "$icon" | grep -q "PNG image data, $size x $size," || { echo "$icon: $(file -b "$icon")"; exit 1; }
    done
    # Stripped as dh_strip strips, and no build folder named in it.
    binary="$root/usr/bin/$program"
    if objdump -h "$binary" | awk '{ print $2 }' | grep -qxE '\.comment|\.note'; then
        echo "$program keeps the compiler's notes"; exit 1
    fi
    if grep -qF -e "$source" -e "$work" "$binary"; then echo "$program names a build folder"; exit 1; fi
    metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
    grep -q "<release version=\"$version\"" "$metainfo" || { echo "$metainfo names another version"; exit 1; }
    for manual in "$root/usr/share/man/man1/$program.1.gz" "$root/usr/share/man/de/man1/$program.1.gz"; do
        zcat "$manual" | grep -q "^\.TH .* \"kleine-programme $version\" " || { echo "$manual is missing or names another version"; exit 1; }
        zcat "$manual" | grep -qE '^\.SH (SEE ALSO|SIEHE AUCH)$' || { echo "$manual has no SEE ALSO"; exit 1; }
    done
done

# AppStream: each metainfo valid, and a software centre's catalogue of the installed
# tree lists all four programs.
if command -v appstreamcli >/dev/null; then
    # Without a web page, AppStream 1.0 warns; it lets that be overridden for components
    # with none (0.16 does not check it).
    override=()
    if ! appstreamcli --version | grep -q ' 0\.'; then
        override=(--override=url-homepage-missing=info)
    fi
    appstreamcli validate --pedantic --no-net --explain "${override[@]}" "$root"/usr/share/metainfo/*.xml >"$work/validate" 2>&1 \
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

dpkg_in_root --purge kleine-programme libdesktopui-dev
left=$(find "$root" -path "$root/var" -prune -o -type f -print)
[ -z "$left" ] || { echo "left behind after removal:"; echo "$left"; exit 1; }
echo "package installs and removes cleanly"
