#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Starts the real program in a real X server, clicks and types into it as a pupil would, and
# checks the pixels of screenshots, the caption, the icon's sizes, and that WM_CLASS is what the
# menu entry's StartupWMClass names. Without a window manager the window sits at (0, 0) with no
# frame. With SHOTS=DIR set, the screenshots are kept there.
# Usage: e2e_xvfb.sh PATH_TO_PROGRAM
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/xvfb.sh"
x_session

"$program" 2>"$work/program.log" &
program_pid=$!
pids+=("$program_pid")
xid=$(wait_for_window "$program_pid")

source "$here/screenshots.sh"
press() {  # press KEY...: keys into the window
    xdotool key --window "$xid" --delay 30 "$@"
}
# The numerator box's ink: a digit, 70 pixels for the thinnest, 1, or when it is empty the
# caret alone, 31.
numerator_ink() { dark_pixels "$1" 144 360 49 33; }
numerator_typed() { [ "$(numerator_ink "$1")" -ge 50 ]; }
numerator_empty() { [ "$(numerator_ink "$1")" -lt 50 ]; }

# The caption as UTF-8 bytes, compared byte for byte so that no locale is needed to read it.
bytes() { od -An -v -tx1 | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
caption=$(xprop -id "$xid" -notype -f _NET_WM_NAME 8x _NET_WM_NAME | sed 's/^[^=]*= //; s/0x//g; s/,//g')
expected='ミルポコ…割合を当てよう！'
[ "$caption" = "$(printf %s "$expected" | bytes)" ] ||
    fail "_NET_WM_NAME is not $expected: $(xprop -id "$xid" _NET_WM_NAME)"

# A dock ties the window to its menu entry by the class half of WM_CLASS.
wm_class=$(xprop -id "$xid" -notype WM_CLASS | sed -n 's/^WM_CLASS = "[^"]*", "\([^"]*\)"$/\1/p')
startup_wm_class=$(sed -n 's/^StartupWMClass=//p' "$here/../packaging/org.sectordrill.SectorDrill.desktop")
if [ -z "$wm_class" ] || [ "$wm_class" != "$startup_wm_class" ]; then
    fail "WM_CLASS's class is '$wm_class', the menu entry's StartupWMClass '$startup_wm_class'"
fi

# The window icon, set just after the first frame, at every size of the icon theme.
icon_sizes() {
    xprop -id "$xid" -len 1000000 _NET_WM_ICON |
        sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p' | sort -n | tr '\n' ' '
}
sizes=""
for _ in $(seq 50); do
    sizes=$(icon_sizes)
    [ -n "$sizes" ] && break
    sleep 0.1
done
[ "$sizes" = "16x16 32x32 48x48 64x64 128x128 256x256 " ] || fail "_NET_WM_ICON holds: $sizes"

read -r width height < <(xwininfo -id "$xid" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
[ "$width x $height" = "415 x 468" ] || fail "client area is $width x $height"

shot_until before "the window's first frame" painted before
green=c0ffc0
expect_pixel before 2 2 "$green" "window background"
expect_pixel before 60 380 "$green" "answer row before the start"
expect_pixel before 100 200 ffffc0 "blank canvas"
[ "$(pixel before 12 108)" != ff0000 ] || fail "the question number shows through the start button"

xdotool mousemove --window "$xid" 200 96 click 1
shot_until started "the question number uncovered" pixel_is started 12 108 ff0000
expect_pixel started 150 362 ffff00 "numerator box"
expect_pixel started 150 430 ffff00 "denominator box"
expect_pixel started 60 380 "$green" "hint still hidden"
[ "$(darkest started 124 234 6 8)" -lt 40 ] || fail "no circle on the canvas"
[ "$(darkest started 8 120 60 60)" -gt 70 ] || fail "canvas corner is not blank"

# A wrong answer: 999 in the numerator box, Enter to the judge button, Enter to judge.
press 9 9 9 Return Return
shot_until wrong "the hint after a miss" pixel_is wrong 10 430 ffff00
expect_pixel wrong 50 396 000000 "hint bar"

# The first questions ask for a numerator from 1 to 5: the right one hides the hint. Each digit
# is seen in the box before it is judged, and the box seen emptied by the judgement.
right=""
for n in 1 2 3 4 5; do
    press "$n" Return
    shot_until typed "the digit $n in the numerator box" numerator_typed typed || break
    press Return
    shot_until right "the numerator box emptied by the judgement of $n" numerator_empty right ||
        break
    if [ "$(pixel right 10 430)" = "$green" ]; then
        right=$n
        break
    fi
done
[ -n "$right" ] || fail "no numerator from 1 to 5 was judged right"
expect_pixel right 12 108 ff0000 "question number"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended"

echo "e2e: $((failures == 0 ? 1 : 0)) passed, $failures failed"
[ "$failures" -eq 0 ]
