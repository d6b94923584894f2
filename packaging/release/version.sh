#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Prints the version of the source tree DIR (this one by default), as project() of its
# CMakeLists.txt gives it: the one place it is written.
# Usage: version.sh [DIR]
set -euo pipefail
root=${1:-$(dirname "$0")/../..}
version=$(sed -n 's/^project(sector-drill VERSION \([0-9][0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
[ -n "$version" ] || { echo "no version in $root/CMakeLists.txt's project()" >&2; exit 1; }
echo "$version"
