#!/usr/bin/env bash
# Starts the real program on a real X server under a dark desktop theme, qt6ct's "darker"
# colour scheme, and checks from screenshots that the theme reaches the window (the start button
# is dark) while the layout keeps its own colours: the light green window, the light yellow
# canvas with the figure drawn in black, the yellow boxes and the red question number. With
# SHOTS=DIR set, the screenshots are kept there.
# Usage: dark_theme_test.sh PATH_TO_PROGRAM
set -euo pipefail
program=$1
convert=/usr/bin/convert  # ImageMagick's; another convert may stand earlier on PATH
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

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
shot() {  # shot NAME: a screenshot of the window's client area
    sleep 0.3
    xwd -silent -id "$xid" | "$convert" xwd:- "png:$work/$1.png"
    [ -z "${SHOTS:-}" ] || cp "$work/$1.png" "$SHOTS/$1.png"
}
intensity() {  # intensity NAME X Y W H darkest|lightest: of the box, 0 to 100
    local f=minima
    [ "$6" = lightest ] && f=maxima
    "$convert" "$work/$1.png" -crop "$4x$5+$2+$3" +repage -format "%[fx:int(100*$f.intensity)]" info:
}
pixel() {  # pixel NAME X Y: the colour as rrggbb
    "$convert" "$work/$1.png" -format '%[hex:p{'"$2,$3"'}]' info: | cut -c1-6 | tr A-F a-f
}
expect_pixel() {  # expect_pixel NAME X Y RRGGBB WHAT
    local got
    got=$(pixel "$1" "$2" "$3")
    [ "$got" = "$4" ] || fail "$1: $5 at ($2, $3) is $got, not $4"
}

shot dark-before-start
# The theme is in force: the start button's face, inside its caption's row, is dark.
[ "$(intensity dark-before-start 12 84 20 20 lightest)" -lt 50 ] ||
    fail "the start button is not dark: the theme did not reach the window"
expect_pixel dark-before-start 2 2 c0ffc0 "window background"
expect_pixel dark-before-start 100 200 ffffc0 "canvas"

xdotool key --window "$xid" space
sleep 0.5
shot dark-question
# The figure's circle always passes straight above its centre, (206, 238) in the window, 78 px
# up; both radii start at the centre.
[ "$(intensity dark-question 200 155 13 9 darkest)" -lt 25 ] ||
    fail "the circle is not drawn dark on the canvas"
[ "$(intensity dark-question 203 235 7 7 darkest)" -lt 25 ] ||
    fail "the radii are not drawn dark on the canvas"
expect_pixel dark-question 12 85 ff0000 "question number's red"
expect_pixel dark-question 146 362 ffff00 "numerator box's yellow"
expect_pixel dark-question 146 402 ffff00 "denominator box's yellow"
[ "$(intensity dark-question 146 380 40 4 darkest)" -lt 10 ] || fail "the answer's bar is not black"

[ "$failures" -eq 0 ] && echo "dark theme: all passed" || exit 1
