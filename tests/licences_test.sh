#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# reuse lint over the sources: in a git checkout as it is; elsewhere (the release's source
# archive unpacked) over a copy that leaves out the build trees, dist/ and the npm packages,
# which are no part of the source.
# Usage: licences_test.sh SOURCE_DIR
set -euo pipefail
root=$(realpath "$1")
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    exec reuse --root "$root" lint
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tar -C "$root" --exclude='./build*' --exclude=./dist --exclude=node_modules -cf - . |
    tar -C "$work" -xf -
reuse --root "$work" lint
