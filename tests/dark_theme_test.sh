#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Starts the real program on a real X server under a dark desktop theme, qt6ct's "darker"
# colour scheme, and checks from screenshots that the theme reaches the window (the start button
# is dark) while the layout keeps its own colours: the light green window, the light yellow
# canvas with the figure drawn in black, the yellow boxes and the red question number. With
# SHOTS=DIR set, the screenshots are kept there.
# Usage: dark_theme_test.sh PATH_TO_PROGRAM
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/xvfb.sh"
x_session

export XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORMTHEME=qt6ct
mkdir -p "$XDG_CONFIG_HOME/qt6ct"
cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<'CONF'
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
CONF

"$program" 2>"$work/program.log" &
pids+=($!)
xid=$(wait_for_window "$!")

source "$here/screenshots.sh"

shot_until dark-before-start "the window's first frame" painted dark-before-start
# The theme is in force: the start button's face, inside its caption's row, is dark.
[ "$(lightest dark-before-start 12 84 20 20)" -lt 50 ] ||
    fail "the start button is not dark: the theme did not reach the window"
expect_pixel dark-before-start 2 2 c0ffc0 "window background"
expect_pixel dark-before-start 100 200 ffffc0 "canvas"

xdotool key --window "$xid" space
# The figure is drawn in the same frame as the question number uncovered.
shot_until dark-question "the first question" pixel_is dark-question 12 85 ff0000
# The figure's circle always passes straight above its centre, (206, 238) in the window, 78 px
# up; both radii start at the centre.
[ "$(darkest dark-question 200 155 13 9)" -lt 25 ] ||
    fail "the circle is not drawn dark on the canvas"
[ "$(darkest dark-question 203 235 7 7)" -lt 25 ] ||
    fail "the radii are not drawn dark on the canvas"
expect_pixel dark-question 12 85 ff0000 "question number's red"
expect_pixel dark-question 146 362 ffff00 "numerator box's yellow"
expect_pixel dark-question 146 402 ffff00 "denominator box's yellow"
[ "$(darkest dark-question 146 380 40 4)" -lt 10 ] || fail "the answer's bar is not black"

[ "$failures" -eq 0 ] || exit 1
echo "dark theme: all passed"
