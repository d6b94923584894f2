#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Applies to the tree what the formatters and fixers of the lint label can change by themselves:
# ESLint's fixes and Prettier's layout to the JavaScript (and to the CSS and JSON of web/),
# black's to the Python, clang-format's to the C++. What is left (the findings of clang-tidy,
# flake8 and shellcheck, ESLint's without a fix) is for a person: ctest --preset desktop -L lint
# lists it.
# Usage: tests/lint/fix.sh   (from anywhere; needs web/dev/node_modules: source
# scripts/setup.sh && install_npm_packages)
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/lint/files.sh
eslint=web/dev/node_modules/.bin/eslint
prettier=web/dev/node_modules/.bin/prettier
needs "$eslint" "source scripts/setup.sh && install_npm_packages"
needs "$prettier" "source scripts/setup.sh && install_npm_packages"
needs black "Debian's black"
needs clang-format "Debian's clang-format"

mapfile -t scripts < <(eslint_files)
"$eslint" --config web/dev/eslint.config.mjs --fix --no-warn-ignored "${scripts[@]}" || true

mapfile -t pretty < <(prettier_files)
"$prettier" --write --log-level warn "${pretty[@]}"
# A template is laid out with its placeholders (@FILES@) read as names (_FILES_), which are then
# put back.
mapfile -t templates < <(tracked_files '*.js.in')
for template in "${templates[@]}"; do
    mapfile -t names < <(grep -oE '@[A-Z_]+@' "$template" | sort -u | tr -d @)
    read_as=$(read_as_names "$template")
    laid_out=$("$prettier" --stdin-filepath "${template%.in}" <<<"$read_as")
    for name in "${names[@]}"; do
        laid_out=${laid_out//_${name}_/@${name}@}
    done
    [ "$laid_out" = "$(cat "$template")" ] || printf '%s\n' "$laid_out" >"$template"
done

mapfile -t python < <(python_files)
black --config pyproject.toml --quiet "${python[@]}"

mapfile -t cxx < <(tracked_files '*.cpp' '*.h')
clang-format -i "${cxx[@]}"

echo "Laid out: ${#pretty[@]} files by Prettier (${#scripts[@]} JavaScript)," \
    "${#python[@]} Python, ${#cxx[@]} C++. Left for a person: ctest --preset desktop -L lint"
