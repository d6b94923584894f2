#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Runs one of the tests through AT-SPI against the real program: an X server, a private session
# bus and the accessibility bus, as a screen reader finds them on a desktop.
# Usage: atspi_test.sh SCRIPT PATH_TO_PROGRAM (SCRIPT a file of this folder: atspi_test.py,
# end_of_run_test.py, double_click_test.py)
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb.sh"
x_session
a11y_session /usr/bin/python3 "$here/$1" "$2"
