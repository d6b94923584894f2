#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Every Python file of the tree (*.py, and a script whose #! line runs python) passes flake8
# (.flake8): pyflakes' faults, pycodestyle's style.
# Usage: flake8_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
source tests/lint/files.sh
needs flake8 "Debian's flake8"
mapfile -t files < <(python_files)
flake8 --config .flake8 "${files[@]}"
echo "flake8: no findings in ${#files[@]} files"
