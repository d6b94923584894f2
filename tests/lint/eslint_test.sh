#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Every JavaScript file of the tree passes ESLint's recommended rules, with the globals of where
# it runs (web/dev/eslint.config.mjs); the worker's template too, its placeholders read as names.
# Usage: eslint_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
source tests/lint/files.sh
eslint=web/dev/node_modules/.bin/eslint
needs "$eslint" "source scripts/setup.sh && install_npm_packages"
mapfile -t files < <(eslint_files)
"$eslint" --config web/dev/eslint.config.mjs --max-warnings 0 --no-warn-ignored "${files[@]}"
echo "ESLint: no findings in ${#files[@]} files"
