#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# The release's Debian package as a fresh Debian 12 machine takes it: in a clean root made by
# mmdebstrap from this machine's Debian mirror, an older version's package (the release's own
# build packed again with a lower version) is installed with apt-get install ./...deb, then the
# release's over it; the upgraded package must be the release's, with every file it lists, and
# the program must open its window on a real X server. A purge must leave none of its files
# and no folder it brought. Needs root, for chroot; the base root is kept in CACHE and reused,
# with the packages apt fetched into it, so that a second run downloads nothing.
# Usage: deb_clean_root_test.sh DEB CPACK_CONFIG CACHE
set -euo pipefail
deb=$(realpath "$1")
cpack_config=$(realpath "$2")
cache=$(realpath -m "$3")
here=$(cd "$(dirname "$0")" && pwd)
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing into a clean root needs root (chroot); run as root, as CI does"
    exit 77
fi
# The mounts made for the root end with the test: everything below runs in a mount namespace of
# its own.
if [ -z "${SECTOR_DRILL_IN_NAMESPACE:-}" ]; then
    exec env SECTOR_DRILL_IN_NAMESPACE=1 unshare --mount --propagation private "$0" "$@"
fi
# shellcheck source=SCRIPTDIR/../../tests/xvfb.sh
source "$here/../../tests/xvfb.sh"
# shellcheck source=SCRIPTDIR/../../tests/checks.sh
source "$here/../../tests/checks.sh"
x_session

# debian_sources: this machine's apt sources for Debian 12, as one-line entries, from both the
# one-line and the deb822 files; Debian's own mirror if it has none.
debian_sources() {
    local lines
    lines=$(
        {
            cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
                sed -n 's/^deb \(\[[^]]*\] \)\{0,1\}\([^ ]*\) \([^ ]*\) .*/\2 \3/p'
            cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '
                /^URIs:/ { uris = $0; sub(/^URIs: */, "", uris) }
                /^Suites:/ { suites = $0; sub(/^Suites: */, "", suites) }
                /^Types:/ { types = $0 }
                /^$/ { flush() }
                END { flush() }
                function flush(  u, s, nu, ns, i, j) {
                    if (types ~ /(^|[ :])deb( |$)/) {
                        nu = split(uris, u, " "); ns = split(suites, s, " ")
                        for (i = 1; i <= nu; ++i) for (j = 1; j <= ns; ++j) print u[i], s[j]
                    }
                    uris = suites = types = ""
                }'
        } | awk '$2 ~ /^bookworm(-updates|-security)?$/ { print "deb " $1 " " $2 " main" }' |
            sort -u
    )
    if [ -n "$lines" ]; then echo "$lines"; else
        printf 'deb http://deb.debian.org/debian %s main\n' bookworm bookworm-updates
        echo "deb http://deb.debian.org/debian-security bookworm-security main"
    fi
}

# The base system, made once.
base=$cache/bookworm-apt.tar
mkdir -p "$cache/archives/partial"
if [ ! -s "$base" ]; then
    echo "--- making the clean root: mmdebstrap --variant=apt bookworm, from:"
    debian_sources | tee "$work/sources.list"
    start=$(date +%s)
    mmdebstrap --quiet --mode=root --format=tar --variant=apt bookworm "$base.part" "$work/sources.list"
    mv "$base.part" "$base"
    echo "--- made in $(($(date +%s) - start)) s, $(du -m "$base" | cut -f1) MB"
fi
# The root holds its own device nodes (mmdebstrap's), so nothing of the machine's /dev is
# mounted into it; /proc is, and is unmounted before the root is removed, which never crosses
# into another file system.
root=$(mktemp -d)
leave_root() {
    umount "$root/proc" 2>/dev/null || umount -l "$root/proc" 2>/dev/null || true
    rm -rf --one-file-system "$root"
}
trap 'leave_root; x_session_end' EXIT
tar -xf "$base" -C "$root"
mount -t proc proc "$root/proc"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
# The packages apt fetched on an earlier run, and after this one those it fetched.
find "$cache/archives" -maxdepth 1 -name '*.deb' -exec cp -t "$root/var/cache/apt/archives/" {} +
keep_fetched() { find "$root/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -exec cp -n -t "$cache/archives/" {} +; }
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }
apt() {
    echo "# apt-get $*"
    in_root apt-get -o APT::Keep-Downloaded-Packages=true -o Dpkg::Use-Pty=0 -q -y "$@"
}
# the_files DEB: the paths a package holds, folders with a slash at the end.
the_files() { dpkg-deb --fsys-tarfile "$1" | tar -t | sed 's|^\./|/|' | grep -v -x /; }
version=$(dpkg-deb -f "$deb" Version)
before=$(cd "$root" && find . -xdev | sed 's|^\.||' | LC_ALL=C sort)

# The older version: the same build, packed again by CPack with a lower version.
cpack --config "$cpack_config" -D CPACK_PACKAGE_VERSION=0.9.0 -B "$work/old" >"$work/old.log" 2>&1 ||
    { cat "$work/old.log"; exit 1; }
old=$(ls "$work"/old/sector-drill_0.9.0_*.deb)
check "the older package's version is $(dpkg-deb -f "$old" Version), not 0.9.0" \
    [ "$(dpkg-deb -f "$old" Version)" = 0.9.0 ]
cp "$old" "$deb" "$root/tmp/"

apt update
if apt install --no-install-recommends "./tmp/$(basename "$old")" 2>&1 | sed 's/^/  /'; then pass; else
    fail "apt-get install of the older package failed"
fi
# shellcheck disable=SC2016 # dpkg-query's own fields
installed() { in_root dpkg-query -W -f='${Status} ${Version}' sector-drill 2>/dev/null || true; }
check "after installing 0.9.0 dpkg says '$(installed)'" [ "$(installed)" = "install ok installed 0.9.0" ]

keep_fetched

# The upgrade, as a school's Linux PC gets the new release.
if apt install --no-install-recommends "./tmp/$(basename "$deb")" 2>&1 | sed 's/^/  /'; then pass; else
    fail "apt-get install of the release over 0.9.0 failed"
fi
check "after the upgrade dpkg says '$(installed)', not $version" \
    [ "$(installed)" = "install ok installed $version" ]
missing=$(the_files "$deb" | while read -r path; do [ -e "$root$path" ] || echo "$path"; done)
check "the upgraded root lacks the package's
$missing" [ -z "$missing" ]
check "the installed program is not the release's" \
    cmp -s <(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/sector-drill) "$root/usr/bin/sector-drill"

# The program opens there, in the root's own libraries, on the X server outside (its socket in
# the abstract namespace, which a chroot shares).
mkdir -m 700 "$root/tmp/runtime"
echo "# sector-drill (in the root, on $DISPLAY)"
chroot "$root" env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" XDG_RUNTIME_DIR=/tmp/runtime \
    LANG=C.UTF-8 /usr/bin/sector-drill >"$work/program.log" 2>&1 &
pids+=($!)
if xid=$(wait_for_window $!); then
    pass
    echo "  its window: $xid, $(xwininfo -id "$xid" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')"
else
    fail "the installed program showed no window:"
    cat "$work/program.log"
fi
kill "${pids[-1]}" 2>/dev/null || true
wait "${pids[-1]}" 2>/dev/null || true

apt purge sector-drill 2>&1 | sed 's/^/  /' || fail "apt-get purge failed"
check "after the purge dpkg says '$(installed)'" [ -z "$(installed)" ]
# Every file and folder the package brought is gone; a folder that was there before it stays.
left=$(the_files "$deb" | sed 's|/$||' | while read -r path; do
    [ ! -e "$root$path" ] || grep -q -x -F "$path" <<<"$before" || echo "$path"
done)
check "the purge left the package's
$left" [ -z "$left" ]
records=$(find "$root/var/lib/dpkg/info/" -name 'sector-drill.*' -printf '%f ')
check "the purge left dpkg's records: $records" [ -z "$records" ]

report deb_clean_root
