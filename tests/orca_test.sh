#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Runs orca_test.py: the real program played through Orca, Debian's screen reader, in the session
# orca_session.sh sets up.
# Usage: orca_test.sh PATH_TO_PROGRAM (with ORCA_LOG=FILE set, Orca's debug log is kept there)
# shellcheck source-path=SCRIPTDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb.sh"
source "$here/orca_session.sh"
orca_setup
status=0
orca_run "$here/orca_test.py" "$1" "$work/orca.log" || status=$?
exit "$status"
