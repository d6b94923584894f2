#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# One scenario of x_test.py: the Win32 program under Wine in a real X server of its own (no
# window manager: Wine draws the frame), in a Wine prefix of its own copied from the tree's,
# at DPI dots per inch; the contrast scenario under High Contrast Black's colours.
# Usage: x_test.sh SCENARIO PROGRAM PROBE TREE VERSION [DPI]
set -euo pipefail
scenario=$1 program=$2 probe=$3 tree=$4 version=$5 dpi=${6:-96}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../tests/xvfb.sh
source "$here/../../tests/xvfb.sh"
# shellcheck source=wine.sh
source "$here/wine.sh"

# The screen of the Linux window's tests, and a larger one for the window at a larger scale, unless
# XVFB_SCREEN says otherwise.
[ "$dpi" = 96 ] || XVFB_SCREEN=${XVFB_SCREEN:-1024x768x24}
x_session
prefix="$tree/wine-tests/$scenario-$dpi"
end() {
    # This prefix's own wineserver, and every program under it, end with the test.
    WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    rm -rf "$prefix"
    x_session_end
}
trap end EXIT
wine_prefix_copy "$tree/wine-prefix" "$prefix"
[ "$dpi" = 96 ] || wine_dpi "$dpi"
[ "$scenario" != contrast ] || wine_high_contrast
# With WINE_DESKTOP=WIDTHxHEIGHT, inside a Wine desktop of that size, as for the manual's pictures:
# Wine draws a desktop behind the windows, as on Windows.
[ -z "${WINE_DESKTOP:-}" ] || wine_desktop "$WINE_DESKTOP"

python3 "$here/x_test.py" "$scenario" --program "$program" --probe "$probe" --version "$version" \
    --scale "$(awk "BEGIN { print $dpi / 96 }")" --work "$work" --facts "$tree/quiz-facts.json"
