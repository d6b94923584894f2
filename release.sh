#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Builds every file of a release of the version in CMakeLists.txt into dist/ (or DIR), from the
# committed sources only, the same bytes whoever builds the same commit (docs/releasing.md):
#   sector-drill-VERSION.tar.gz         the source, as git archive writes it
#   sector-drill_VERSION_amd64.deb      the Qt window's Debian package
#   sector-drill-VERSION-web.zip        the page's folder, to copy onto a web server
#   sector-drill-VERSION.exe            the Windows program alone
#   sector-drill-VERSION.msi            its installer
#   SHA256SUMS                          the checksums of all of these
#   SHA256SUMS.asc                      an OpenPGP signature of it, when a key is given
# Everything is built from the source archive unpacked, so what is published is what was built.
# Usage: ./release.sh [--allow-dirty] [--compare PUBLISHED] [DIR]
#   --compare PUBLISHED  then compares every file with a published release of the same commit
#                        (packaging/release/compare.sh), its installer built around the
#                        published program when that is signed
# Environment:
#   SOURCE_DATE_EPOCH              every time stamp written (the commit's time by default)
#   SECTOR_DRILL_RELEASE_TREE      where the builds are made (build-release/ by default)
#   SECTOR_DRILL_SIGN_CERT, SECTOR_DRILL_SIGN_KEY, SECTOR_DRILL_SIGN_PASSWORD_FILE,
#   SECTOR_DRILL_SIGN_TIMESTAMP    Authenticode signing of the .exe and the .msi, as the Windows
#                                  build signs them (packaging/windows/CMakeLists.txt)
#   SECTOR_DRILL_GPG_KEY           the OpenPGP key that signs SHA256SUMS (a fingerprint), from
#                                  gpg's keyring (GNUPGHOME is honoured)
#   SECTOR_DRILL_GPG_PASSWORD_FILE a file holding that key's passphrase, if gpg-agent cannot ask
set -euo pipefail
# As dpkg-buildpackage does: whatever the caller's umask, the files packed are 0644 and 0755.
umask 0022
cd "$(dirname "$0")"
root=$PWD

usage() {
    echo "usage: $0 [--allow-dirty] [--compare PUBLISHED] [DIR]" >&2
    exit 2
}
allow_dirty=0
compare=
out=
while [ $# -gt 0 ]; do
    case $1 in
    --allow-dirty) allow_dirty=1 ;;
    --compare)
        [ $# -gt 1 ] || usage
        compare=$(realpath "$2")
        shift
        ;;
    -*) usage ;;
    *)
        [ -z "$out" ] || usage
        out=$1
        ;;
    esac
    shift
done
out=${out:-dist}

# shellcheck source=SCRIPTDIR/scripts/setup.sh
source scripts/setup.sh
release_packages=("${BUILD_PACKAGES[@]}" "${DEB_PACKAGES[@]}" "${WEB_PACKAGES[@]}"
    "${WIN_PACKAGES[@]}" git)
[ -z "${SECTOR_DRILL_GPG_KEY:-}" ] || release_packages+=(gnupg)
[ -z "$compare" ] || release_packages+=(diffoscope-minimal)
install_missing "${release_packages[@]}"

git rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
    { echo "$0 builds from git's record of the sources: run it in a clone" >&2; exit 1; }
version=$(packaging/release/version.sh .)

# What is built: HEAD, or with --allow-dirty the tracked files as they are now, in a commit
# object of their own dated as HEAD is, so that the same changes give the same archive.
changes=$(git status --porcelain --untracked-files=normal)
commit=HEAD
if [ -n "$changes" ]; then
    if [ "$allow_dirty" -eq 0 ]; then
        echo "The working tree has changes that are not committed:" >&2
        echo "$changes" >&2
        echo "A release is built from a commit: commit them, or run $0 --allow-dirty" >&2
        echo "to build the tracked files as they are (untracked ones are left out)." >&2
        exit 1
    fi
    head_date=$(git log -1 --format=%cI HEAD)
    commit=$(GIT_AUTHOR_DATE=$head_date GIT_COMMITTER_DATE=$head_date git stash create)
    commit=${commit:-HEAD}
    echo "Building the working tree's tracked files as they are, not a commit"
fi
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct "$commit")}
[[ "$SOURCE_DATE_EPOCH" =~ ^[0-9]+$ ]] ||
    { echo "SOURCE_DATE_EPOCH is not a number of seconds: $SOURCE_DATE_EPOCH" >&2; exit 1; }

tree=$(realpath -m "${SECTOR_DRILL_RELEASE_TREE:-$root/build-release}")
mkdir -p "$out"
out=$(realpath "$out")
name=sector-drill-$version
# The files a release writes. SHA256SUMS covers every file of the folder, so a folder that holds
# anything else (an older release's files, say) is refused before anything is built, rather than
# have them published and signed as part of this one.
ours=("$name.tar.gz" "sector-drill_${version}_amd64.deb" "$name-web.zip" "$name.exe" "$name.msi"
    SHA256SUMS SHA256SUMS.asc)
others=$(find "$out" -mindepth 1 -maxdepth 1 -printf '%P\n' |
    grep -vxF -f <(printf '%s\n' "${ours[@]}") || true)
if [ -n "$others" ]; then
    echo "$out holds files that are not this release's, which SHA256SUMS would list:" >&2
    echo "$others" >&2
    echo "Give an empty folder, or one holding only an earlier build of $version." >&2
    exit 1
fi
echo "sector-drill $version from $(git rev-parse --short "$commit"), dated" \
    "$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S UTC'), into $out"

# The source: git archive's own order, modes and times (the commit's), whatever the user's git
# settings; gzip without a name or time of its own.
rm -rf "$tree/src"
mkdir -p "$tree/src"
git -c tar.umask=0022 -c core.autocrlf=false archive --format=tar --prefix="$name/" "$commit" |
    gzip -n -9 >"$tree/$name.tar.gz"
tar -xzf "$tree/$name.tar.gz" -C "$tree/src"
src=$tree/src/$name

# configure_and_build TREE CMAKE_OPTIONS...: one release build of the unpacked source; with
# CONFIGURE_WITH=emcmake, for WebAssembly.
configure_and_build() {
    local build=$1
    shift
    ${CONFIGURE_WITH:-} cmake -S "$src" -B "$build" -G Ninja -DBUILD_TESTING=OFF "$@" >/dev/null
    cmake --build "$build"
}

echo "== The Qt window and its Debian package"
configure_and_build "$tree/desktop"
rm -rf "$tree/desktop/package"
cpack --config "$tree/desktop/CPackConfig.cmake" -B "$tree/desktop/package" >"$tree/cpack.log" 2>&1 ||
    { cat "$tree/cpack.log"; exit 1; }

echo "== The page"
CONFIGURE_WITH=emcmake configure_and_build "$tree/web"

echo "== The Windows program and its installer"
signed_program=
if [ -n "$compare" ] && osslsigncode extract-signature -in "$compare/$name.exe" \
    -out "$tree/published-signature" >/dev/null 2>&1; then
    signed_program=$compare/$name.exe
    echo "The installer is built around the published program $signed_program"
fi
rm -f "$tree/published-signature"
configure_and_build "$tree/win" -DCMAKE_TOOLCHAIN_FILE="$src/cmake/mingw-w64-x86_64.cmake" \
    -DSECTOR_DRILL_SIGN_CERT="${SECTOR_DRILL_SIGN_CERT:-}" \
    -DSECTOR_DRILL_SIGN_KEY="${SECTOR_DRILL_SIGN_KEY:-}" \
    -DSECTOR_DRILL_SIGN_PASSWORD_FILE="${SECTOR_DRILL_SIGN_PASSWORD_FILE:-}" \
    -DSECTOR_DRILL_SIGN_TIMESTAMP="${SECTOR_DRILL_SIGN_TIMESTAMP:-}" \
    -DSECTOR_DRILL_SIGNED_PROGRAM="$signed_program"

echo "== Into $out"
(cd "$out" && rm -f "${ours[@]}")
cp "$tree/$name.tar.gz" "$out/"
cp "$tree/desktop/package/sector-drill_${version}_amd64.deb" "$out/"
python3 "$src/packaging/release/zip_folder.py" "$tree/web/web/site" "$name-web" "$out/$name-web.zip"
cp "$tree/win/packaging/windows/sector-drill.exe" "$out/$name.exe"
cp "$tree/win/packaging/windows/$name.msi" "$out/$name.msi"
"$src/packaging/release/checksums.sh" "$out"
echo "Done:"
find "$out" -maxdepth 1 -type f -printf '  %s\t%f\n' | LC_ALL=C sort -k 2
if [ -n "$compare" ]; then
    echo "== Compared with $compare"
    "$src/packaging/release/compare.sh" "$compare" "$out"
fi
