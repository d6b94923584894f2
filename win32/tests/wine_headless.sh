#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine with no display at all, in a prefix of its own whose graphics
# driver is Wine's null one: windows are made, laid out and sent messages, but never drawn. With
# SECTOR_DRILL_WINE_DPI set, the prefix's screen has that many dots per inch.
# Usage: wine_headless.sh TREE PROGRAM.exe [ARGUMENT...]
set -euo pipefail
tree=$1
shift
# shellcheck source=wine.sh
source "$(dirname "$0")/wine.sh"
mkdir -p "$tree/wine-tests"
prefix=$(mktemp -d "$tree/wine-tests/headless.XXXXXX")
trap 'WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; rm -rf "$prefix"' EXIT
wine_prefix_copy "$tree/wine-prefix" "$prefix"
wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /t REG_SZ /d null /f >/dev/null
[ -z "${SECTOR_DRILL_WINE_DPI:-}" ] || wine_dpi "$SECTOR_DRILL_WINE_DPI"
# The driver is chosen when the prefix's wineserver starts: it starts again with the new one.
wineserver -w
unset DISPLAY WAYLAND_DISPLAY
wine "$@"
