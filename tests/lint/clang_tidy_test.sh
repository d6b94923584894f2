#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# clang-tidy with the checks of .clang-tidy over the project's own translation units of one
# build tree's compile_commands.json, in parallel; fails on any finding and shows each once.
# Usage: clang_tidy_test.sh SOURCE_DIR BUILD_DIR CLANG_TIDY [COMPILER_ARGUMENT...]
# The compiler arguments are added to every command: a cross tree's target and system headers,
# which clang-tidy, the host's clang, does not know from the cross compiler's name.
# LINT_JOBS sets how many run at once (all the cores by default). Exits 77 (skipped) when the
# tree has no compile_commands.json.
set -euo pipefail
source=$(cd "$1" && pwd)
build=$2
tidy=$3
shift 3

if [ ! -f "$build/compile_commands.json" ]; then
    echo "SKIP: $build has no compile_commands.json; configure it from its preset first"
    exit 77
fi

source "$source/tests/lint/files.sh"
needs "$tidy" "Debian's clang-tidy"
# clang-tidy takes a .clang-tidy it cannot read for none, and finds nothing: it says so only here.
if ! config_errors=$("$tidy" --dump-config "$source/any.cpp" -- 2>&1 >/dev/null) ||
    [ -n "$config_errors" ]; then
    echo "$config_errors" >&2
    exit 1
fi

# The folders of our own code, as .clang-tidy names them for the headers.
folders=$(sed -n "s/^HeaderFilterRegex: *'\(.*\)'$/\1/p" "$source/.clang-tidy")
[ -n "$folders" ] || { echo "no HeaderFilterRegex in $source/.clang-tidy" >&2; exit 2; }

# Each of our sources once (a file built into two targets is checked with its first command).
mapfile -t files < <(python3 "$(dirname "$0")/tidy_report.py" sources \
    "$build/compile_commands.json" "$source" "$folders")
[ ${#files[@]} -gt 0 ] || { echo "no sources of ours in $build/compile_commands.json" >&2; exit 2; }

[ -z "${LINT_UNCHECKED:-}" ] || echo "NOTE: not checked in $build: $LINT_UNCHECKED"

extra=()
for argument in "$@"; do
    extra+=("--extra-arg=$argument")
done

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export tidy build out filter="^$source$folders"
# One clang-tidy a file, its report kept whole in a file of its own, and a mark beside it when it
# fails.
# shellcheck disable=SC2016 # the script is expanded by the bash xargs starts, file by file
printf '%s\0' "${files[@]}" | xargs -0 -P "${LINT_JOBS:-$(nproc)}" -I{} bash -c '
    report=$out/$(printf %s "$1" | tr / _)
    "$tidy" --quiet -p "$build" --header-filter="$filter" "${@:2}" "$1" >"$report.txt" 2>&1 ||
        touch "$report.failed"
' lint {} "${extra[@]}"

# The verdict is the reports': each finding in our code, and every error of the compiler.
if python3 "$(dirname "$0")/tidy_report.py" report "$source/" "$folders" "$out"/*.txt >&2; then
    echo "clang-tidy: no findings in the ${#files[@]} files of $build"
else
    echo "clang-tidy: findings in the ${#files[@]} files of $build" >&2
    exit 1
fi
