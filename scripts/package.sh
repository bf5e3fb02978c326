#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/package.sh [OUT [COMMIT]]: builds the Debian packages as a distribution builds
# them.
#
# The upstream tarball is made by git archive from the checkout's tracked files (changes
# not yet committed included), or from COMMIT where one is given, debian/ left out of it; debian/ is put beside it and
# dpkg-buildpackage -us -uc builds the source package and both binary packages, which
# land in OUT (default build/package). The build runs as a user who is not root and
# without network: as nobody when started as root, else in a user namespace of the
# caller's own where the system allows one. Installs what the build needs first
# (scripts/setup.sh --package); DEB_BUILD_OPTIONS is passed on (nocheck, parallel=N).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/package}
"$root/scripts/setup.sh" --package

if ! git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
    echo "package.sh makes the upstream tarball with git archive: $root is not a git checkout" >&2
    exit 2
fi
changelog=$root/debian/changelog
source=$(dpkg-parsechangelog -l "$changelog" -S Source)
version=$(dpkg-parsechangelog -l "$changelog" -S Version)
upstream=${version%-*}
# The working tree as a commit of its own, when it differs from HEAD.
tree=${2:-$(git -C "$root" stash create)}
tree=${tree:-HEAD}
# Files git does not track are not in the tarball: a source file not yet added fails
# the build, so say which.
if [ -z "${2:-}" ]; then
    untracked=$(git -C "$root" ls-files --others --exclude-standard)
    [ -z "$untracked" ] || echo "package.sh: not in the tarball, untracked: $(echo $untracked)" >&2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/package.XXXXXX")
trap 'rm -rf "$work"' EXIT
git -C "$root" archive --format=tar --prefix="$source-$upstream/" "$tree" | gzip -9n >"$work/${source}_$upstream.orig.tar.gz"
tar -xzf "$work/${source}_$upstream.orig.tar.gz" -C "$work"
# (a tree of its own: the export-ignore of the whole tree does not reach into it)
git -C "$root" archive --format=tar --prefix=debian/ "$tree:debian" | tar -x -C "$work/$source-$upstream"

build=(env HOME="$work" TMPDIR="$work" DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$(nproc)}" dpkg-buildpackage -us -uc)
if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody:nogroup "$work"
    as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    if ! "${as_nobody[@]}" test -w "$work"; then
        echo "package.sh builds as nobody, who cannot reach $work: set TMPDIR to a folder others may enter" >&2
        exit 2
    fi
    how="as nobody, without network"
    build=(unshare --net "${as_nobody[@]}" "${build[@]}")
elif unshare --map-current-user --net true 2>/dev/null; then
    how="without network"
    build=(unshare --map-current-user --net "${build[@]}")
else
    how="with the network this system leaves (it allows no user namespace to take it away)"
fi
echo "Building $source $version $how (its lines in $out/build.log)"
mkdir -p "$out"
if ! (cd "$work/$source-$upstream" && "${build[@]}") >"$out/build.log" 2>&1; then
    echo "dpkg-buildpackage failed; its last lines:" >&2
    tail -n 40 "$out/build.log" >&2
    exit 1
fi
rm -f "$out"/*.deb "$out"/*.ddeb "$out"/*.changes "$out"/*.buildinfo "$out"/*.dsc "$out"/*.tar.*
find "$work" -maxdepth 1 -type f -exec cp {} "$out/" \;
echo "Packages in $out:"
(cd "$out" && ls -1 ./*.deb ./*.dsc)
