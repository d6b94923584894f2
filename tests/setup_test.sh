#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# scripts/setup.sh's install_missing as a user who is not root and has no sudo: with packages
# missing it must stop, naming the apt-get command to run as root; with none missing it must
# go on without asking for anything. Run as root, it takes the user nobody for the test.
# Usage: setup_test.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/path_without.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$1/scripts/setup.sh" "$work/"

# A PATH with every program but sudo.
path_without "$work/bin" sudo
as_user=()
[ "$(id -u)" -ne 0 ] || as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)

passed=0
failures=0
# case WANT_EXIT WANT_OUTPUT PACKAGE...: install_missing PACKAGE... as the user.
case_() {
    local want_exit=$1 want=$2 got exit=0
    shift 2
    got=$(cd "$work" && env -i PATH="$work/bin" HOME="$work" "${as_user[@]}" \
        bash -c 'set -euo pipefail; source ./setup.sh; install_missing "$@"; echo went on' \
        fake-script "$@" 2>&1) || exit=$?
    if [ "$exit" = "$want_exit" ] && [[ "$got" == *"$want"* ]]; then
        passed=$((passed + 1))
    else
        echo "FAIL: install_missing $* exited $exit, not $want_exit, saying:"
        echo "$got"
        echo "(wanted: $want)"
        failures=$((failures + 1))
    fi
}

absent=sector-drill-absent-package
case_ 1 "As root, run:
  apt-get update && apt-get install -y --no-install-recommends $absent bash-absent-too
then fake-script again." "$absent" bash "$absent" bash-absent-too
case_ 0 "went on" bash coreutils
case_ 0 "went on"

echo "setup: $passed passed, $failures failed"
[ "$failures" -eq 0 ]
