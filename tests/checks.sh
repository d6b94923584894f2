# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Sourced by the tests in shell that count what passed and what failed and go on after a failure,
# so that one run tells every fault; report NAME prints the count and fails if any failed.

passed=0
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
pass() { passed=$((passed + 1)); }
# check DESCRIPTION COMMAND...: a pass if COMMAND succeeds, else a failure saying DESCRIPTION.
check() {
    local what=$1
    shift
    if "$@"; then pass; else fail "$what"; fi
}
report() {
    echo "$1: $passed passed, $failures failed"
    [ "$failures" -eq 0 ]
}
