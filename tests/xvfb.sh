# Sourced by the tests that need a real X server: start_xvfb starts one on a free display,
# waits until it answers and exports DISPLAY; XVFB_PID is its process, for the caller's cleanup.

start_xvfb() {
    local work=$1
    for _ in 1 2 3; do
        rm -f "$work/display"
        Xvfb -displayfd 3 -screen 0 640x520x24 -nolisten tcp 3>"$work/display" 2>>"$work/xvfb.log" &
        XVFB_PID=$!
        for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
        export DISPLAY=":$(cat "$work/display")"
        if [ -s "$work/display" ] && xdpyinfo >/dev/null 2>&1; then
            unset WAYLAND_DISPLAY QT_QPA_PLATFORM
            return 0
        fi
        kill "$XVFB_PID" 2>/dev/null || true
    done
    echo "FAIL: no X server would start"
    cat "$work/xvfb.log"
    return 1
}
