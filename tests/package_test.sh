#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Builds the Debian package, checks that its Depends name the package of every library the
# binary links, unpacks it into a scratch root and runs the installed program in a real X server
# until its window is shown. Then builds it again where dpkg-shlibdeps cannot be found, which
# must stop CPack instead of writing a package that depends on no library.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$1
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/path_without.sh"
source "$(dirname "$0")/checks.sh"
x_session

# depends_on DEPENDS PACKAGE: whether the Depends field names PACKAGE.
depends_on() { [[ ", $1," == *", $2"[\ ,]* ]]; }

# package_of LIBRARY_PATH: the installed Debian package that holds it, under /usr or not.
package_of() {
    { dpkg -S "$1" || dpkg -S "${1#/usr}" || dpkg -S "/usr$1"; } 2>/dev/null | head -1 | cut -d: -f1
}

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
echo "Recommends: $(dpkg-deb -f "$deb" Recommends)"
dpkg-deb -x "$deb" "$work/root"
binary=$work/root/usr/bin/sector-drill

# What the binary links, each library by the package that holds it on this machine.
needed=$(readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
missing=()
for lib in $needed; do
    path=$(ldd "$binary" | awk -v lib="$lib" '$1 == lib { print $3 }')
    pkg=$(package_of "$path")
    [ -n "$pkg" ] || { fail "no package holds $lib ($path)"; continue; }
    depends_on "$depends" "$pkg" || missing+=("$pkg ($lib)")
done
[[ "$needed" == *libQt6Widgets* ]] || fail "the binary links no Qt Widgets: $needed"
if [ ${#missing[@]} -eq 0 ]; then pass; else fail "Depends lacks ${missing[*]}"; fi
for loaded in fonts-ipafont-gothic qt6-qpa-plugins; do
    depends_on "$depends" "$loaded" || fail "Depends lacks $loaded"
done

for f in usr/bin/sector-drill usr/share/applications/org.sectordrill.SectorDrill.desktop \
    usr/share/metainfo/org.sectordrill.SectorDrill.metainfo.xml \
    usr/share/icons/hicolor/256x256/apps/org.sectordrill.SectorDrill.png \
    usr/share/icons/hicolor/scalable/apps/org.sectordrill.SectorDrill.svg; do
    [ -e "$work/root/$f" ] || fail "the package lacks /$f"
done

"$binary" &
pids+=($!)
if wait_for_window $! >/dev/null; then pass; else fail "the installed program showed no window"; fi

# dpkg-shlibdeps hidden: PATH holds every other program, and CMake's own list of system folders
# is not searched.
path_without "$work/bin" dpkg-shlibdeps
if PATH=$work/bin cpack -D CMAKE_FIND_USE_CMAKE_SYSTEM_PATH=FALSE \
    --config "$build/CPackConfig.cmake" -B "$work/without" >"$work/without.log" 2>&1; then
    fail "without dpkg-shlibdeps CPack wrote a package, with Depends:" \
        "$(dpkg-deb -f "$work"/without/*.deb Depends)"
elif ! grep -q 'apt-get install --no-install-recommends dpkg-dev file' "$work/without.log"; then
    fail "without dpkg-shlibdeps CPack failed without saying what to install:"
    cat "$work/without.log"
else
    pass
fi

report package
