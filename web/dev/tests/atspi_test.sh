#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Runs atspi_test.py: the page in Chromium on a real X server, with a private session bus and
# the accessibility bus, as a screen reader finds them on a Linux desktop.
# Usage: atspi_test.sh SITE [NODE]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../tests/xvfb.sh"
x_session
# Chromium builds its accessibility tree for assistive technology only when asked to.
ACCESSIBILITY_ENABLED=1 a11y_session \
    /usr/bin/python3 "$here/atspi_test.py" "$1" "$here/../tools/serve.mjs" "${2:-node}"
