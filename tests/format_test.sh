#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# The C++ of the tree is as clang-format lays it out (.clang-format): lists the files that are
# not, with the first lines clang-format would change.
set -euo pipefail
cd "$1"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
else
    mapfile -t files < <(find . -path './build*' -prune -o -path '*/node_modules' -prune -o \
        \( -name '*.cpp' -o -name '*.h' \) -print)
fi
status=0
for file in "${files[@]}"; do
    [ -f "$file" ] || continue
    if ! clang-format --dry-run --Werror "$file" 2>/dev/null; then
        echo "not in clang-format's layout: $file" >&2
        diff <(clang-format "$file") "$file" | head -8 >&2 || true
        status=1
    fi
done
[ $status -eq 0 ] && echo "${#files[@]} files in clang-format's layout"
exit $status
