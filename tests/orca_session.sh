# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# What the tests through Orca share, sourced by them after tests/xvfb.sh: a real X server with a
# window manager, a home of the test's own, and speech synthesised by speech-dispatcher with
# espeak-ng into a silent ALSA device (without an audio device Orca stalls); then a script run
# under a private session bus and the accessibility bus, with what Orca said shown when it fails.

# orca_setup: the X server, the window manager and the settings; exits 77 (skip) when another
# Orca runs for this user.
orca_setup() {
    # Orca runs once for each user: it would quit at once beside another one, which may be the
    # user's own screen reader, never to be replaced by a test. One that a test just ended may
    # take a few seconds to go.
    for _ in $(seq 20); do pgrep -u "$(id -u)" -x orca >/dev/null || break; sleep 0.5; done
    if pgrep -u "$(id -u)" -x orca >/dev/null; then
        echo "SKIP: another Orca is running for this user"
        exit 77
    fi
    x_session

    # A home of its own, so that neither the user's Orca settings nor their speech settings count.
    : "${work:?set by x_session}"
    export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" ORCA_PREFS="$work/orca"
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$ORCA_PREFS"
    cat >"$HOME/.asoundrc" <<'ALSA'
pcm.!default { type file; slave.pcm "null"; file "/dev/null" }
pcm.null { type null }
ALSA
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'SPEECHD'
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
SPEECHD

    # Orca's debug log at the level of its SPEECH OUTPUT lines: at its full level the logging
    # alone slows Orca down several times.
    echo 'import orca.debug; orca.debug.debugLevel = orca.debug.LEVEL_INFO' \
        >"$ORCA_PREFS/orca-customizations.py"

    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    # A window mapped before the window manager manages the screen is never activated, and Orca
    # speaks a window when it is: the window manager is awaited by the mark it leaves on the root.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
}

# orca_run SCRIPT ARGUMENTS...: runs the Python script under the buses of assistive technology;
# Orca's log is $work/orca.log (kept in ORCA_LOG when that names a file). Prints the script's
# lines that begin FAIL, orca or run, and when it fails, the rest of the session's output and
# what Orca said last; gives the script's status.
orca_run() {
    local status=0
    # The session's output goes to a file: daemons that the buses start hold on to what they
    # inherit, and would keep ctest waiting on the test's output.
    # shellcheck disable=SC2016 # expanded by the inner bash
    a11y_session bash -c '
        /usr/bin/python3 "$@"
        status=$?
        # The speech server Orca started, known by its socket in this run'"'"'s runtime folder.
        pkill -f "speech-dispatcher .*--socket-path $XDG_RUNTIME_DIR/" 2>/dev/null || true
        exit $status
    ' orca_run "$@" >"$work/session.log" 2>&1 || status=$?
    grep -a -e "^FAIL" -e "^orca" -e "^run" "$work/session.log" || true
    [ -z "${ORCA_LOG:-}" ] || cp "$work/orca.log" "$ORCA_LOG"
    if [ "$status" -ne 0 ]; then
        echo "--- the session's output"
        grep -av -e "^FAIL" -e "^orca" -e "^run" -e "^dbus-daemon" "$work/session.log" | tail -30 || true
        echo "--- what Orca said last"
        grep -a "SPEECH OUTPUT" "$work/orca.log" | tail -40 || true
        # Whether it heard the program at all.
        echo "--- the last events Orca heard"
        grep -a "EVENT MANAGER: [a-z:-]* for " "$work/orca.log" | tail -10 || true
    fi
    return "$status"
}
