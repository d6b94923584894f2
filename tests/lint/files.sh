# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Sourced by the lint tests, from the top of the tree: tracked_files PATTERN... prints the files
# of the tree whose paths match a git pathspec PATTERN ('*.py', 'web/*.mjs'), tracked or new but
# not ignored; outside a git clone (a release's sources), those find sees, build trees and node
# modules left out.
tracked_files() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files --cached --others --exclude-standard -- "$@" | sort -u |
            while IFS= read -r file; do
                [ -f "$file" ] && printf '%s\n' "$file"
            done
    else
        local names=() pattern
        for pattern in "$@"; do
            names+=(-o -path "./$pattern")
        done
        find . \( -path './build*' -o -name node_modules -o -name .git \) -prune -o \
            -type f \( "${names[@]:1}" \) -print | sed 's|^\./||' | sort
    fi
}

# scripts_in EXTENSION INTERPRETER: the files of the tree named *.EXTENSION, and those named
# without an extension whose #! line runs INTERPRETER (a regular expression: 'python3?').
scripts_in() {
    local file
    tracked_files '*' | while IFS= read -r file; do
        case ${file##*/} in
        *."$1") printf '%s\n' "$file" ;;
        *.*) ;;
        *) head -n 1 "$file" | grep -Eq "^#!.*[/ ]($2)( |\$)" && printf '%s\n' "$file" ;;
        esac
    done
}

# needs COMMAND PACKAGE: stops the test when COMMAND is missing, naming what provides it.
needs() {
    command -v "$1" >/dev/null && return
    echo "$1 is not installed: $2" >&2
    exit 1
}

# The files each linter reads, for its test and for fix.sh alike.
eslint_files() { tracked_files '*.js' '*.mjs' '*.cjs' '*.js.in'; }
prettier_files() {
    tracked_files '*.js' '*.mjs' '*.cjs' 'web/*.css' 'web/*.json' 'web/*.webmanifest.in' |
        grep -v '/package-lock\.json$'
}
python_files() { scripts_in py 'python3?'; }
# read_as_names TEMPLATE: a template of JavaScript (sw.js.in) with its placeholders (@FILES@)
# read as names of the same length (_FILES_), as Prettier is given it.
read_as_names() { sed -E 's/@([A-Z_]+)@/_\1_/g' "$1"; }
