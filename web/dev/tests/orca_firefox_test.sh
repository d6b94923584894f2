#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Runs orca_firefox_test.py: the page in Firefox ESR played through Orca, in the session the
# desktop's Orca test sets up (tests/orca_session.sh), with Firefox instead of the Qt window.
# Usage: orca_firefox_test.sh SITE [NODE] [RUNS] (with ORCA_LOG=FILE set, Orca's debug log of the
# last run is kept there)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../tests/xvfb.sh"
source "$here/../../../tests/orca_session.sh"
orca_setup
status=0
orca_run "$here/orca_firefox_test.py" "$1" "$here/../tools/serve.mjs" "${2:-node}" \
    "$work/orca.log" "${3:-1}" || status=$?
exit "$status"
