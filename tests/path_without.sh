# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Sourced by tests that run a script as if a program were not installed.
# path_without DIR PROGRAM: fills DIR with links to every program on PATH but PROGRAM, the first
# on PATH winning, as a PATH of its own.
path_without() {
    local dir
    mkdir -p "$1"
    IFS=: read -ra path_dirs <<<"$PATH"
    for dir in "${path_dirs[@]}"; do
        cp -sn "$dir"/* "$1/" 2>/dev/null || true
    done
    rm -f "$1/$2"
}
