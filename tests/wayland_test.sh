#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Starts the real program on Wayland, in weston nested in a real X server, where Qt draws the
# title bar itself, and checks what the window tells the compositor and shows: one size and no
# other (the size limits it sends, the geometry it commits, a drag on its corner that changes
# nothing) and a title bar with the icon, the window menu on a right click, and the close box,
# which ends the program.
# It prints what the title bar's other two button boxes hold. With SHOTS=DIR set, the
# screenshots are kept there. Exits 77 (skipped) where weston or Qt's Wayland plugin is missing.
# Usage: wayland_test.sh PATH_TO_PROGRAM
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
program=$1
convert=/usr/bin/convert  # ImageMagick's; another convert may stand earlier on PATH
plugin=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
if ! command -v weston >/dev/null || [ ! -e "$plugin/platforms/libqwayland-generic.so" ]; then
    echo "SKIP: needs the packages weston and qt6-wayland"
    exit 77
fi
here=$(dirname "$0")
source "$here/xvfb.sh"
x_session

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Weston's output is the Xvfb screen but for a strip at the bottom, at (0, 0) of the root
# window; without the panel the window fits it whole.
printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\n' >"$work/weston.ini"
weston --config="$work/weston.ini" --backend=x11-backend.so --use-pixman --width=640 \
    --height=510 --socket=wayland-test --log="$work/weston.log" >>"$work/weston.log" 2>&1 &
pids+=("$!")
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/wayland-test" ] && break; sleep 0.05; done
[ -S "$XDG_RUNTIME_DIR/wayland-test" ] || { cat "$work/weston.log"; echo "FAIL: no weston"; exit 1; }

# Left to choose, on a desktop that runs X11 programs too, the program is framed by the desktop
# as an X11 window, which has no minimise or maximise box, and never opens Qt's Wayland window.
XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-test WAYLAND_DEBUG=1 "$program" 2>"$work/chosen.log" &
chosen_pid=$!
pids+=("$chosen_pid")
if wait_for_window "$chosen_pid" >/dev/null; then
    ! grep -q 'wl_display' "$work/chosen.log" || fail "left to choose, it opened a Wayland window"
else
    fail "left to choose beside an X server, it showed no X11 window"
fi
kill "$chosen_pid"
wait "$chosen_pid" 2>/dev/null || true

# Told to, it uses Wayland, where Qt draws the title bar.
WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$program" \
    2>"$work/protocol.log" &
program_pid=$!
pids+=("$program_pid")

# shot NAME: a screenshot of weston's output, as PPM for locate and boxes, with the pointer out
# of the way and once the output has settled: two screenshots in a row alike (the title bar's
# buttons drop their look under the pointer), or the last after 10 s.
shot() {
    xdotool mousemove 320 515
    import -window root -depth 8 "ppm:$work/$1.ppm"
    local deadline=$((SECONDS + 10))
    while [ "$SECONDS" -lt "$deadline" ]; do
        import -window root -depth 8 "ppm:$work/$1.next.ppm"
        cmp -s "$work/$1.ppm" "$work/$1.next.ppm" && break
        mv "$work/$1.next.ppm" "$work/$1.ppm"
    done
    [ -z "${SHOTS:-}" ] || "$convert" "$work/$1.ppm" "$SHOTS/wayland-$1.png"
}

# point X Y: the pointer there, coming into weston's output from the strip of the X screen
# below it, which weston sees as the pointer entering; then the program has heard of it.
point() {
    local heard
    heard=$(grep -c 'wl_pointer@[0-9]*\.enter(' "$work/protocol.log" || true)
    for _ in $(seq 20); do
        xdotool mousemove 320 515 sleep 0.1 mousemove "$1" "$2" sleep 0.2
        [ "$(grep -c 'wl_pointer@[0-9]*\.enter(' "$work/protocol.log")" -gt "$heard" ] && return 0
    done
    fail "the program heard of no pointer at ($1, $2)"
}

# locate NAME: "X Y" of the client area's top left corner: the first row of exactly 415 pixels of
# the window's light green, which the client area's top rows are. Weston places a new window at
# random.
# boxes NAME X Y: in Qt 6.4's title bar ("bradient"; 30 high, from 3 left of the client area),
# the red pixels of the sector in the icon's box (22 square at 8, 4) and the dark pixels in each
# of the three button boxes (18 square, at 349, 372 and 395, 6 down):
# "icon N minimise N maximise N close N".
read_screen() {
    python3 - "$@" <<'EOF'
import sys
mode, path = sys.argv[1], sys.argv[2]
data = open(path, 'rb').read()
magic, w, h, depth, px = data.split(maxsplit=4)
w, h = int(w), int(h)
pixel = lambda x, y: px[3 * (y * w + x):3 * (y * w + x) + 3]
if mode == 'locate':
    green = bytes([0xC0, 0xFF, 0xC0])
    for y in range(h):
        run = 0
        for x in range(w + 1):
            if x < w and pixel(x, y) == green:
                run += 1
                continue
            if run == 415:
                print(x - 415, y)
                sys.exit(0)
            run = 0
    sys.exit(1)
left, top = int(sys.argv[3]) - 3, int(sys.argv[4]) - 30
red = lambda p: abs(p[0] - 0xE5) < 40 and abs(p[1] - 0x39) < 40 and abs(p[2] - 0x35) < 40
out = ['icon %d' % sum(1 for y in range(top + 4, top + 26) for x in range(left + 8, left + 30)
                       if red(pixel(x, y)))]
for name, dx in (('minimise', 349), ('maximise', 372), ('close', 395)):
    dark = sum(1 for y in range(top + 6, top + 24) for x in range(left + dx, left + dx + 18)
               if 0 <= x < w and 0 <= y < h and sum(pixel(x, y)) < 3 * 128)
    out.append(f'{name} {dark}')
print(' '.join(out))
EOF
}

# Qt may draw the title bar a frame after the client area, later on a busy machine: the first
# screenshot is one with both, or the last taken.
place=""
for _ in $(seq 40); do
    shot first
    if place=$(read_screen locate "$work/first.ppm"); then
        read -r x y <<<"$place"
        read -r _ icon _ minimise _ maximise _ close \
            <<<"$(read_screen boxes "$work/first.ppm" "$x" "$y")"
        [ "$icon" -lt 20 ] || [ "$close" -lt 20 ] || break
    fi
    sleep 0.25
done
[ -n "$place" ] || { cat "$work/weston.log"; echo "FAIL: the window never showed"; exit 1; }

# What the window asks of the compositor: one size, as its smallest and its largest, and one
# window geometry, its client area with Qt's title bar and edges. (Qt 6.4 sends the client
# area's size as the limits, though xdg-shell reads them as window geometry; later Qt adds the
# title bar and edges.)
min=$(grep -o 'set_min_size([^)]*)' "$work/protocol.log" | tail -1 | tr -dc '0-9,')
max=$(grep -o 'set_max_size([^)]*)' "$work/protocol.log" | tail -1 | tr -dc '0-9,')
echo "size limits: smallest ${min:-none}, largest ${max:-none}"
if [ -z "$min" ] || [ "$min" != "$max" ] || [ "$min" = "0,0" ]; then
    fail "the smallest and largest sizes are not one: ${min:-none} and ${max:-none}"
fi
geometries=$(grep -o 'set_window_geometry([^)]*)' "$work/protocol.log" | sort -u)
[ "$geometries" = "set_window_geometry(0, 0, 421, 501)" ] ||
    fail "window geometries sent: $geometries"

echo "title bar at ($((x - 3)), $((y - 30))): red pixels in the icon's box: $icon;" \
    "dark pixels in the button boxes: minimise $minimise, maximise $maximise, close $close"
# The window icon, which right-clicked opens the window menu, and the close box's cross: two
# strokes 2 pixels wide across about 8.
[ "$icon" -ge 20 ] || fail "no window icon in the title bar: $icon red pixels in its box"
[ "$close" -ge 20 ] || fail "no close box: $close dark pixels in its box"

# A right click on the title bar asks the compositor for the window menu.
point $((x + 100)) $((y - 15))
xdotool click 3
menu=""
for _ in $(seq 100); do
    grep -q 'show_window_menu(' "$work/protocol.log" && menu=asked && break
    sleep 0.1
done
[ -n "$menu" ] || fail "no window menu on a right click on the title"
xdotool key Escape

# A drag on the bottom right corner, where Qt's title bar starts a resize: the window keeps its
# size.
point $((x + 416)) $((y + 469))
xdotool mousedown 1 sleep 0.1 mousemove $((x + 480)) $((y + 500)) sleep 0.1 \
    mousemove $((x + 500)) $((y + 510)) sleep 0.1 mouseup 1
shot dragged
if dragged=$(read_screen locate "$work/dragged.ppm"); then
    [ "$dragged" = "$x $y" ] || fail "the drag moved the window from $x $y to $dragged"
else
    fail "after the drag the client area is not 415 pixels wide"
fi
geometries=$(grep -o 'set_window_geometry([^)]*)' "$work/protocol.log" | sort -u)
[ "$geometries" = "set_window_geometry(0, 0, 421, 501)" ] ||
    fail "window geometries sent after the drag: $geometries"

# The close box ends the program, as the window's close event does: it leaves its event loop and
# ends its Wayland connection (the last request of Qt's is to destroy xdg_wm_base). On a busy
# machine Qt 6.4 may then hang in its own teardown, waiting for its Wayland event thread
# (~QWaylandDisplay); that is told, and the program is ended.
point $((x - 3 + 395 + 9)) $((y - 30 + 15))
xdotool click 1
status=none
for _ in $(seq 100); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
        status=0
        wait "$program_pid" || status=$?
        break
    fi
    sleep 0.1
done
if [ "$status" = none ] && grep -q 'xdg_wm_base@[0-9]*\.destroy()' "$work/protocol.log"; then
    echo "NOTE: the program closed its Wayland connection but had not ended 10 s later (Qt 6.4)"
    kill "$program_pid"
    status=0
fi
if [ "$status" != 0 ]; then
    fail "the close box did not end the program (status: $status)"
    # Its own messages, such as a sanitizer's report, without the protocol's.
    grep -v '^\[' "$work/protocol.log" | tail -40 || true
fi
if grep -q 'error(' "$work/protocol.log"; then
    fail "protocol error: $(grep 'error(' "$work/protocol.log" | head -1)"
fi

if [ "$failures" -gt 0 ]; then
    echo "weston's log:"
    tail -20 "$work/weston.log"
    exit 1
fi
echo "PASS: on Wayland the window keeps one size and has the menu's icon and the close box"
