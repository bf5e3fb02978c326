#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/fresh-machine.sh [RELEASE] [--keep]: runs the CI on a fresh minimal Debian.
#
# RELEASE is a Debian code name: trixie (13, the current stable release, the default)
# or bookworm (12). Makes a minbase Debian of that release with debootstrap, from the
# same mirrors as this machine, clones the current main into it and runs .ci/run inside
# a chroot, as CI does on a new machine: every package, font and server the build and
# the tests need must come from the project's own set-up. Then, as a distribution's
# test machine would, builds the Debian packages there (scripts/package.sh) and runs
# their autopkgtests on them (autopkgtest's null runner, in that root). Prints PASS or
# FAIL for each step and the tail of the log. Needs root; takes several minutes. With --keep the new root stays.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
release=trixie
keep=
for arg in "$@"; do
    case $arg in
        --keep) keep=--keep ;;
        bookworm|trixie) release=$arg ;;
        *) echo "usage: $0 [bookworm|trixie] [--keep]" >&2; exit 2 ;;
    esac
done

if [ "$(id -u)" -ne 0 ]; then
    echo "fresh-machine.sh needs root (debootstrap and chroot): sudo $0" >&2
    exit 2
fi
if ! command -v debootstrap >/dev/null; then
    echo "Installing debootstrap" >&2
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >&2
fi

sources=/etc/apt/sources.list.d/debian.sources
mirror=$(awk '/^URIs:/ { print $2; exit }' "$sources")
security=$(awk '/^URIs:/ && /security/ { print $2; exit }' "$sources")
work=$(mktemp -d /var/tmp/fresh-machine.$release.XXXXXX)
target=$work/root
log=$work/ci.log

cleanup() {
    for m in sys dev proc; do
        mountpoint -q "$target/$m" && umount -R "$target/$m"
    done
    if [ "$keep" = "--keep" ]; then
        echo "The new root stays in $target" >&2
    else
        cp "$log" "/var/tmp/fresh-machine-$release-last.log" 2>/dev/null || true
        rm -rf --one-file-system "$work"
    fi
}
trap cleanup EXIT

echo "Making a minimal Debian $release in $target from $mirror" >&2
debootstrap --variant=minbase "$release" "$target" "$mirror" >"$work/debootstrap.log" 2>&1 \
    || { tail -20 "$work/debootstrap.log" >&2; exit 1; }
rm -f "$target/etc/apt/sources.list"
cat >"$target/etc/apt/sources.list.d/debian.sources" <<EOF
Types: deb
URIs: $mirror
Suites: $release $release-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: ${security:-http://deb.debian.org/debian-security}
Suites: $release-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
# The host's apt settings for its mirror (snapshot dates, no AppStream metadata).
for conf in /etc/apt/apt.conf.d/99*; do
    [ -f "$conf" ] && cp "$conf" "$target/etc/apt/apt.conf.d/"
done
cp /etc/resolv.conf "$target/etc/resolv.conf"

git clone --quiet --branch main "$root" "$target/work/project"

mount -t proc proc "$target/proc"
mount -t sysfs sysfs "$target/sys"
mount --rbind /dev "$target/dev"
mount --make-rslave "$target/dev"

inside() {
    chroot "$target" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin bash -c "cd /work/project && $1"
}
echo "Running .ci/run inside (log: $log)" >&2
status=0
inside .ci/run >"$log" 2>&1 || status=$?
tail -40 "$log"
if [ "$status" -ne 0 ]; then
    echo "FAIL: .ci/run exited with status $status on a fresh Debian $release"
    exit "$status"
fi
echo "PASS: .ci/run passed on a fresh Debian $release"

echo "Building the packages and running their autopkgtests inside (log: $log)" >&2
inside 'scripts/package.sh /work/package &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends autopkgtest >/dev/null &&
    autopkgtest /work/package/*.changes -- null' >>"$log" 2>&1 || status=$?
tail -20 "$log"
if [ "$status" -eq 0 ]; then
    echo "PASS: the packages build and their autopkgtests pass on a fresh Debian $release"
else
    echo "FAIL: the packages or their autopkgtests failed (status $status) on a fresh Debian $release"
fi
exit "$status"
