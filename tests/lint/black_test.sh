#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Every Python file of the tree (*.py, and a script whose #! line runs python) is as black lays
# it out (pyproject.toml); shows what black would change.
# Usage: black_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
source tests/lint/files.sh
needs black "Debian's black"
mapfile -t files < <(python_files)
black --config pyproject.toml --check --diff --quiet "${files[@]}"
echo "black: ${#files[@]} files in its layout"
