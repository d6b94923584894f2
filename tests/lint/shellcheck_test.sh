#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Every shell script of the tree passes shellcheck (.shellcheckrc): the *.sh files, sourced or
# run, and the scripts named without an extension whose #! line runs a shell (.ci/run).
# Usage: shellcheck_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
source tests/lint/files.sh
needs shellcheck "Debian's shellcheck"
mapfile -t files < <(scripts_in sh '(ba|da|k)?sh')
shellcheck "${files[@]}"
echo "shellcheck: no findings in ${#files[@]} files"
