#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# The JavaScript of the tree, and the CSS and JSON of web/, are as Prettier lays them out
# (.prettierrc.yaml); lists the files that are not, with what Prettier would change. A template
# of JavaScript (sw.js.in) is laid out with its placeholders (@FILES@) read as names of the same
# length (_FILES_).
# Usage: prettier_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
source tests/lint/files.sh
prettier=web/dev/node_modules/.bin/prettier
needs "$prettier" "source scripts/setup.sh && install_npm_packages"
mapfile -t files < <(prettier_files)
mapfile -t templates < <(tracked_files '*.js.in')

status=0
"$prettier" --check --log-level warn "${files[@]}" || status=1
for template in "${templates[@]}"; do
    read_as=$(read_as_names "$template")
    laid_out=$("$prettier" --stdin-filepath "${template%.in}" <<<"$read_as")
    if [ "$laid_out" != "$read_as" ]; then
        echo "[warn] $template" >&2
        diff <(echo "$read_as") <(echo "$laid_out") | head -20 >&2 || true
        status=1
    fi
done
[ $status -ne 0 ] && echo "Prettier would lay those out otherwise: tests/lint/fix.sh does" >&2
[ $status -eq 0 ] && echo "Prettier: $((${#files[@]} + ${#templates[@]})) files in its layout"
exit $status
