#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Takes the manual's pictures of the Windows program (docs/windows/*.png) again, from the program
# as the windows tree builds it now: the start screen, a wrong answer and the closing message, at
# 96 and 144 dpi, under Wine inside a Wine desktop, as the tests' keyboard and dpi scenarios play
# them (win32/tests/x_test.py). The pictures are written without any date in them, so that a
# picture changes in review only where the program has changed what it shows.
# Usage: win32/tools/manual_pictures.sh [TREE]   (TREE: build-win by default, built)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tree=$(realpath "${1:-$root/build-win}")
version=$("$root/packaging/release/version.sh" "$root")
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

# Desktops large enough that Wine puts the message box, which it centres on the screen, clear of
# the window: where the two overlap, Wine without a window manager leaves it unpainted.
for dpi in 96 144; do
    if [ "$dpi" = 96 ]; then
        scenario=keyboard desktop=1024x768
    else
        scenario=dpi desktop=1600x900
    fi
    SHOTS=$shots SHOT_PREFIX=$dpi- WINE_DESKTOP=$desktop XVFB_SCREEN=${desktop}x24 \
        "$root/win32/tests/x_test.sh" "$scenario" "$tree/win32/tests/sector-drill-scripted.exe" \
        "$tree/win32/tests/sector-drill-probe.exe" "$tree" "$version" "$dpi"
    for picture in start-screen wrong-answer closing-message; do
        /usr/bin/convert "$shots/$dpi-$picture.png" -strip -define png:exclude-chunks=date,time \
            "$root/docs/windows/$picture-$dpi.png"
        echo "docs/windows/$picture-$dpi.png"
    done
done
