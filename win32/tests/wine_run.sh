#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# The windows tree's emulator: runs a Windows program under Wine in the tree's own prefix, made
# at the first run. Without a program it only makes the prefix.
# Usage: wine_run.sh PREFIX [PROGRAM.exe [ARGUMENT...]]
set -euo pipefail
# shellcheck source=wine.sh
source "$(dirname "$0")/wine.sh"
wine_prefix "$1"
shift
[ $# -gt 0 ] || exit 0
exec wine "$@"
