#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Applies to the tree what the formatters and fixers of the lint label can change by themselves:
# ESLint's fixes and Prettier's layout to the JavaScript (and to the CSS and JSON of web/),
# black's to the Python, clang-format's to the C++. What is left (the findings of clang-tidy,
# flake8 and shellcheck, ESLint's without a fix) is for a person: ctest --preset desktop -L lint
# lists it.
# Usage: tests/lint/fix.sh   (from anywhere; needs web/dev/node_modules: source
# scripts/setup.sh && install_web_test_tools)
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/lint/files.sh
eslint=web/dev/node_modules/.bin/eslint
prettier=web/dev/node_modules/.bin/prettier
if [ ! -x "$eslint" ] || [ ! -x "$prettier" ]; then
    needs "$prettier" "source scripts/setup.sh && install_web_test_tools"
fi
needs black "Debian's black"
needs clang-format "Debian's clang-format"

mapfile -t scripts < <(tracked_files '*.js' '*.mjs' '*.cjs' '*.js.in')
"$eslint" --config web/dev/eslint.config.mjs --fix --no-warn-ignored "${scripts[@]}" || true

mapfile -t pretty < <(tracked_files '*.js' '*.mjs' '*.cjs' 'web/*.css' 'web/*.json' \
    'web/*.webmanifest.in' | grep -v '/package-lock\.json$')
"$prettier" --write --log-level warn "${pretty[@]}"
# A template is laid out with its placeholders (@FILES@) read as names (_FILES_), which are then
# put back.
mapfile -t templates < <(tracked_files '*.js.in')
for template in "${templates[@]}"; do
    mapfile -t names < <(grep -oE '@[A-Z_]+@' "$template" | sort -u | tr -d @)
    read_as=$(sed -E 's/@([A-Z_]+)@/_\1_/g' "$template")
    laid_out=$("$prettier" --stdin-filepath "${template%.in}" <<<"$read_as")
    for name in "${names[@]}"; do
        laid_out=${laid_out//_${name}_/@${name}@}
    done
    [ "$laid_out" = "$(cat "$template")" ] || printf '%s\n' "$laid_out" >"$template"
done

mapfile -t python < <(scripts_in py 'python3?')
black --config pyproject.toml --quiet "${python[@]}"

mapfile -t cxx < <(tracked_files '*.cpp' '*.h')
clang-format -i "${cxx[@]}"

echo "Laid out: ${#pretty[@]} files by Prettier (${#scripts[@]} JavaScript)," \
    "${#python[@]} Python, ${#cxx[@]} C++. Left for a person: ctest --preset desktop -L lint"
