#!/usr/bin/env bash
# Runs atspi_test.py against the real program: an X server, a private session bus and the
# accessibility bus, as a screen reader finds them on a desktop.
# Usage: atspi_test.sh PATH_TO_PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
source "$here/xvfb.sh"
x_session

# The session bus and everything started on it end with the session.
dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    trap "kill $launcher 2>/dev/null" EXIT
    /usr/bin/python3 "$0" "$1"
' "$here/atspi_test.py" "$program"
