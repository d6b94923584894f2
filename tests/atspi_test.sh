#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Runs atspi_test.py against the real program: an X server, a private session bus and the
# accessibility bus, as a screen reader finds them on a desktop.
# Usage: atspi_test.sh PATH_TO_PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb.sh"
x_session
a11y_session /usr/bin/python3 "$here/atspi_test.py" "$1"
