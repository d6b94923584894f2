# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Sourced by the tests that look at the real window's pixels, after x_session (xvfb.sh) and with
# the window's id in $xid: failures kept as they come, screenshots of the client area and the
# colours in them. With SHOTS=DIR set, the screenshots are kept there.

convert=/usr/bin/convert  # ImageMagick's; another convert may stand earlier on PATH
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
pixel() {  # pixel NAME X Y: the colour as rrggbb
    "$convert" "$work/$1.png" -format '%[hex:p{'"$2,$3"'}]' info: | cut -c1-6 | tr A-F a-f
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
