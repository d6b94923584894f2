# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Sourced by the tests that look at the real window's pixels, after x_session (xvfb.sh) and with
# the window's id in $xid: failures kept as they come, screenshots of the client area and the
# colours in them. The window draws what an event changed once it has handled the event, so a
# test takes screenshots until what it waits for shows, within a deadline, rather than one after
# a pause. With SHOTS=DIR set, the screenshots are kept there.
# shellcheck shell=bash
# shellcheck disable=SC2154 # $xid and $work are the sourcing script's

convert=/usr/bin/convert  # ImageMagick's; another convert may stand earlier on PATH
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
shot() {  # shot NAME: a screenshot of the window's client area, now
    xwd -silent -id "$xid" | "$convert" xwd:- "png:$work/$1.png"
    [ -z "${SHOTS:-}" ] || cp "$work/$1.png" "$SHOTS/$1.png"
}
# shot_until NAME WHAT COMMAND...: screenshots until COMMAND succeeds on the last one, for up to
# 20 s; a failure saying WHAT never showed if it does not.
shot_until() {
    local name=$1 what=$2
    shift 2
    local deadline=$((SECONDS + 20))
    while :; do
        shot "$name"
        "$@" && return 0
        if [ "$SECONDS" -ge "$deadline" ]; then
            fail "$name: $what never showed"
            return 1
        fi
        sleep 0.05
    done
}
pixel() {  # pixel NAME X Y: the colour as rrggbb
    "$convert" "$work/$1.png" -format '%[hex:p{'"$2,$3"'}]' info: | cut -c1-6 | tr A-F a-f
}
pixel_is() {  # pixel_is NAME X Y RRGGBB: whether the pixel is of that colour
    [ "$(pixel "$1" "$2" "$3")" = "$4" ]
}
painted() {  # painted NAME: whether the window's first frame is in: its green and the canvas
    pixel_is "$1" 2 2 c0ffc0 && pixel_is "$1" 100 200 ffffc0
}
expect_pixel() {  # expect_pixel NAME X Y RRGGBB WHAT
    local got
    got=$(pixel "$1" "$2" "$3")
    [ "$got" = "$4" ] || fail "$1: $5 at ($2, $3) is $got, not $4"
}
darkest() {  # darkest NAME X Y W H: the lowest intensity in the box, 0 to 100
    "$convert" "$work/$1.png" -crop "$4x$5+$2+$3" +repage -format '%[fx:int(100*minima.intensity)]' info:
}
lightest() {  # lightest NAME X Y W H: the highest intensity in the box, 0 to 100
    "$convert" "$work/$1.png" -crop "$4x$5+$2+$3" +repage -format '%[fx:int(100*maxima.intensity)]' info:
}
dark_pixels() {  # dark_pixels NAME X Y W H: how many pixels in the box are darker than mid grey
    "$convert" "$work/$1.png" -crop "$4x$5+$2+$3" +repage -colorspace gray -threshold 50% \
        -format '%[fx:int(w*h*(1-mean)+0.5)]' info:
}
