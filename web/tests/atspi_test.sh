#!/usr/bin/env bash
# Runs atspi_test.py: the page in Chromium on a real X server, with a private session bus and
# the accessibility bus, as a screen reader finds them on a Linux desktop.
# Usage: atspi_test.sh SITE [NODE]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tests/xvfb.sh"
x_session

dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    trap "kill $launcher 2>/dev/null" EXIT
    # Chromium builds its accessibility tree for assistive technology only when asked to.
    export ACCESSIBILITY_ENABLED=1
    /usr/bin/python3 "$0" "$1" "$2" "$3"
' "$here/atspi_test.py" "$1" "$here/../tools/serve.mjs" "${2:-node}"
