# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Sourced by the scripts that need a real X server. x_session makes a scratch folder, $work,
# starts Xvfb on a free display (of the size XVFB_SCREEN gives, 640x520x24 by default), waits
# until it answers and exports DISPLAY. On exit it ends the server and every process whose pid the
# script added to `pids`, and removes the folder.
# wait_for_window finds a program's window by its pid; a11y_session adds the buses of assistive
# technology.

pids=()

x_session() {
    work=$(mktemp -d)
    trap x_session_end EXIT
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    local pid
    for _ in 1 2 3; do
        rm -f "$work/display"
        # -noreset: the server stays as it is when its last client (xdpyinfo below) goes, rather than
        # starting over while the test's first programs connect.
        Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-640x520x24}" -nolisten tcp -noreset \
            3>"$work/display" 2>>"$work/xvfb.log" &
        pid=$!
        for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
        DISPLAY=":$(cat "$work/display")"
        export DISPLAY
        if [ -s "$work/display" ] && xdpyinfo >/dev/null 2>&1; then
            pids+=("$pid")
            return 0
        fi
        # Gone before the next try, so that the two never hold one display.
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    echo "FAIL: no X server would start"
    cat "$work/xvfb.log"
    return 1
}

# wait_for_window PID: waits up to 20 s for the process PID to map a top-level window and
# prints its id. It goes by the _NET_WM_PID that Qt sets, not by the caption: xdotool matches
# captions in the locale's encoding, and where no UTF-8 locale is set Qt writes the Japanese
# caption in a form that no pattern matches.
wait_for_window() {
    local xid
    xid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$1" 2>/dev/null) || true
    xid=${xid%%$'\n'*}
    if [ -z "$xid" ]; then
        echo "FAIL: process $1 showed no window" >&2
        return 1
    fi
    echo "$xid"
}

# a11y_session COMMAND...: runs COMMAND on a private session bus with the accessibility bus
# started on it, as a screen reader finds them on a desktop; both end with it.
a11y_session() {
    # shellcheck disable=SC2016 # expanded by the inner bash
    dbus-run-session -- bash -c '
        /usr/libexec/at-spi-bus-launcher --launch-immediately &
        launcher=$!
        trap "kill $launcher 2>/dev/null" EXIT
        "$@"
    ' a11y_session "$@"
}

x_session_end() {
    local status=$? pid
    # A failed test shows what the X server said, in case it is why.
    if [ "$status" -ne 0 ] && [ -s "$work/xvfb.log" ]; then
        echo "--- the X server's log"
        tail -20 "$work/xvfb.log"
    fi
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
