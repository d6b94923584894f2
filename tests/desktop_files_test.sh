#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# The menu entry and the AppStream data pass the desktop's own validators.
# Usage: desktop_files_test.sh PACKAGING_DIR
set -euo pipefail
dir=$1
desktop-file-validate "$dir/org.sectordrill.SectorDrill.desktop"
echo "desktop-file-validate: no complaints"
appstreamcli validate --no-net --explain "$dir/org.sectordrill.SectorDrill.metainfo.xml"
