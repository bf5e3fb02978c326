#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# As root it uses apt-get, otherwise sudo; without either it prints the line to run and stops.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-translations-l10n libgtest-dev fonts-liberation
          libqt6svg6 file xvfb twm xfonts-base xfonts-75dpi libx11-dev libxtst-dev dbus-daemon at-spi2-core
          dpkg-dev desktop-file-utils valgrind clang libclang-rt-14-dev qt6-wayland sway wayvnc wtype grim weston)
[ "${1:-}" = "--print" ] && { echo "${packages[*]}"; exit 0; }

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

line="apt-get install -y --no-install-recommends ${missing[*]}"
echo "Installing missing packages: ${missing[*]}" >&2
if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && $line -qq >&2
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    sudo DEBIAN_FRONTEND=noninteractive apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive $line -qq >&2
else
    echo "Missing packages. Install them with:  sudo apt-get update && sudo $line" >&2
    exit 1
fi
