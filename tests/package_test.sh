#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and runs the installed program in
# a real X server until its window is shown.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$1
source "$(dirname "$0")/xvfb.sh"
x_session

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
echo "Recommends: $(dpkg-deb -f "$deb" Recommends)"
for needed in fonts-ipafont-gothic libqt6widgets6 libc6; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || { echo "FAIL: Depends lacks $needed"; exit 1; }
done

dpkg-deb -x "$deb" "$work/root"
for f in usr/bin/sector-drill usr/share/applications/org.sectordrill.SectorDrill.desktop \
    usr/share/metainfo/org.sectordrill.SectorDrill.metainfo.xml \
    usr/share/icons/hicolor/256x256/apps/org.sectordrill.SectorDrill.png \
    usr/share/icons/hicolor/scalable/apps/org.sectordrill.SectorDrill.svg; do
    [ -e "$work/root/$f" ] || { echo "FAIL: the package lacks /$f"; exit 1; }
done

"$work/root/usr/bin/sector-drill" &
pids+=($!)
if ! timeout 20 xdotool search --sync --onlyvisible --name '割合を当てよう' >/dev/null; then
    echo "FAIL: the installed program showed no window"
    exit 1
fi
echo "package: 1 passed, 0 failed"
