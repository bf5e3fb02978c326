#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/setup.sh [--programs|--package] [--print]: installs the Debian packages that
# are missing.
#
# With --programs, only what building and running the programs needs; with --package,
# what building the Debian packages needs (debian/control's build dependencies and
# dpkg-buildpackage's own); without either, also what every test suite, the benchmark,
# the soak and the fuzzer need. Works on Debian 12 and 13:
# where the releases name a package differently, apt is asked which name this release
# has. As root it uses apt-get, otherwise password-less sudo; without either it prints
# the line to run and stops. --print prints the packages and installs nothing. While it
# installs, it shows how many packages come and apt's progress, a line a step of 10 %;
# dpkg's own lines go to a log that is shown only if apt fails.
set -euo pipefail

scope=all
print=
for arg in "$@"; do
    case $arg in
        --programs) scope=programs ;;
        --package) scope=package ;;
        --print) print=1 ;;
        *) echo "usage: $0 [--programs|--package] [--print]" >&2; exit 2 ;;
    esac
done

# Building and running: Qt (its SVG module draws the window icons at build time),
# fontconfig's headers (the programs load the font configuration before Qt does),
# xkbcommon's compose rules for dead keys on buttons (qt6-base-dev brings neither's
# headers), the free faces drawn for the stored one and Qt's German texts.
packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev libfontconfig-dev libxkbcommon-dev fonts-liberation
          qt6-translations-l10n)
# Native windows where a Wayland compositor runs without an X server beside it, or
# where the user asks for them.
if { [ -n "${WAYLAND_DISPLAY:-}" ] && [ -z "${DISPLAY:-}" ]; } || [[ "${QT_QPA_PLATFORM:-}" == wayland* ]]; then
    packages+=(qt6-wayland)
fi
# The package's build: dpkg-buildpackage wants build-essential, debhelper builds it,
# git archive makes its tarball, and its headless tests need GoogleTest. Qt's private
# headers are among its build dependencies on every release (see debian/control).
package=(build-essential dpkg-dev debhelper git libgtest-dev qt6-base-private-dev)
case $scope in
    package) packages+=("${package[@]}") ;;
    # The suites' servers and tools (xvfb-run needs xauth), and the package test's.
    all) packages+=("${package[@]}" pkg-config file desktop-file-utils
               xvfb xauth x11-xkb-utils twm xfonts-base xfonts-75dpi libx11-dev libxtst-dev dbus-daemon at-spi2-core
               valgrind clang libclang-rt-dev qt6-wayland sway wayvnc wtype grim weston
               lintian appstream appstream-compose librsvg2-common) ;;
esac

# Packages whose name depends on the release, as "wanted|first choice|second choice":
# the first that apt knows is taken. Debian 13 moved the narrow Liberation face out of
# fonts-liberation.
per_release=("narrow face|fonts-liberation-sans-narrow|fonts-liberation")

known() {
    apt-cache show --no-all-versions "$1" >/dev/null 2>&1
}
installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

# Picks each release's name; true when every one could be picked from apt's lists.
resolve() {
    chosen=()
    local entry choices choice picked all=0
    for entry in "${per_release[@]}"; do
        IFS='|' read -r -a choices <<<"${entry#*|}"
        picked=
        for choice in "${choices[@]}"; do
            if installed "$choice" || known "$choice"; then picked=$choice; break; fi
        done
        if [ -n "$picked" ]; then chosen+=("$picked"); else all=1; fi
    done
    return $all
}

missing_of() {
    missing=()
    local p
    for p in "$@"; do
        installed "$p" || missing+=("$p")
    done
}

can_install=1
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then as_root=(sudo); else can_install=; fi
fi
updated=
update() {
    [ -n "$updated" ] && return
    echo "Reading the package lists (apt-get update)"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq >&2
    updated=1
}

# A fresh machine may have no package lists yet: read them before choosing names.
if ! resolve && [ -n "$can_install" ]; then
    update
    resolve || true
fi
# Qt before 6.5 hands out the Wayland connection it holds only through its private
# platform interface (later releases through a public one). The build decides that on
# Qt's version (ui/CMakeLists.txt); the same question is asked here of the Qt the build
# will find: the one installed, else the one apt would install (asked once the package
# lists are read).
qt_version=$(dpkg-query -W -f='${Status} ${Version}' qt6-base-dev 2>/dev/null | sed -n 's/^install ok installed //p' || true)
[ -n "$qt_version" ] || qt_version=$(apt-cache policy qt6-base-dev 2>/dev/null | sed -n 's/^ *Candidate: //p' || true)
if [ -n "$qt_version" ] && [ "$qt_version" != "(none)" ] && dpkg --compare-versions "$qt_version" lt 6.5; then
    packages+=(qt6-base-private-dev)
fi
if [ -n "$print" ]; then
    printf '%s\n' "${packages[@]}" "${chosen[@]}" | awk '!seen[$0]++' | paste -sd ' '
    exit 0
fi
# A release's name may be one the list has already (fonts-liberation on Debian 12).
mapfile -t packages < <(printf '%s\n' "${packages[@]}" "${chosen[@]}" | awk '!seen[$0]++')
missing_of "${packages[@]}"
[ ${#missing[@]} -eq 0 ] && exit 0

line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ -z "$can_install" ]; then
    echo "Missing packages: ${missing[*]}" >&2
    if command -v sudo >/dev/null; then
        echo "Install them with:  sudo apt-get update && sudo $line" >&2
    else
        echo "Install them as root with:  apt-get update && $line" >&2
    fi
    exit 1
fi
update
# The packages named and what they bring, as apt would install them now.
total=$(apt-get -s install --no-install-recommends "${missing[@]}" 2>/dev/null | grep -c '^Inst ' || true)
shown="${missing[*]:0:8}"
[ ${#missing[@]} -gt 8 ] && shown+=" and $((${#missing[@]} - 8)) more"
echo "Installing ${#missing[@]} missing packages, $total with what they need: $shown"

# apt's progress, read from its status lines (percent done of the download, then of the
# installation), one line every 10 %.
progress() {
    # A line is stage:package:percent:text, the package with or without its ":arch".
    awk -F: '$1 == "dlstatus" || $1 == "pmstatus" {
        stage = $1 == "dlstatus" ? "downloading" : "installing"
        at = $3 ~ /^[0-9.]+$/ ? 3 : 4
        step = int($at / 10) * 10
        if (stage == shown_stage && step <= shown_step) next
        what = $(at + 1)
        for (i = at + 2; i <= NF; ++i) what = what ":" $i
        printf "  %-11s %3d %%  %s\n", stage, step, what
        fflush()
        shown_stage = stage
        shown_step = step
    }'
}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive $line -q -o Dpkg::Progress-Fancy=0 -o APT::Status-Fd=3 \
        3>&1 >"$log" | progress; then
    echo "apt-get failed; its last lines:" >&2
    tail -n 20 "$log" >&2
    exit 1
fi
echo "Installed $total packages"
