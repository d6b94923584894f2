#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# The release's source archive as a packager or a school's IT staff take it: everything under
# one folder named after the version, nothing a build writes (no build tree, node modules or
# git's own records) and every file the commit holds; unpacked elsewhere it is REUSE-clean
# without git, and it builds with the README's set-up and passes its unit tests.
# Usage: source_archive_test.sh TARBALL SOURCE_DIR
set -euo pipefail
tarball=$(realpath "$1")
source_dir=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../../tests/checks.sh
source "$here/../../tests/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
top=$(basename "$tarball" .tar.gz)

listing=$(tar -tzf "$tarball")
outside=$(grep -v "^$top/" <<<"$listing" || true)
check "entries outside $top/:
$outside" [ -z "$outside" ]
built=$(grep -E "^$top/(build[^/]*|dist)/|/node_modules/|/\\.git/|/__pycache__/" <<<"$listing" || true)
check "the archive holds what a build writes:
$(head -20 <<<"$built")" [ -z "$built" ]
# Every file of the commit that the archive was made from (the pax header names it).
commit=$(gzip -dc "$tarball" | git get-tar-commit-id 2>/dev/null || true)
check "the archive names no commit, as git archive's does" [ -n "$commit" ]
if [ -n "$commit" ] && git -C "$source_dir" cat-file -e "$commit" 2>/dev/null; then
    missing=$(comm -23 <(git -C "$source_dir" ls-tree -r --name-only "$commit" | LC_ALL=C sort) \
        <(sed -n "s|^$top/||p" <<<"$listing" | grep -v '/$' | LC_ALL=C sort))
    check "the archive lacks files of commit $commit:
$missing" [ -z "$missing" ]
else
    echo "(the archive's commit ${commit:-?} is not in $source_dir: its files are not compared)"
fi

tar -xzf "$tarball" -C "$work"
cd "$work/$top"
if reuse lint >"$work/reuse.log" 2>&1; then pass; else
    fail "reuse lint fails in the unpacked archive:"
    tail -30 "$work/reuse.log"
fi
# The README's set-up, then the unit tests, the licences among them, which leave the build
# tree out where there is no git to tell what is ignored.
# shellcheck source=SCRIPTDIR/../../scripts/setup.sh
source scripts/setup.sh
if build_preset desktop >"$work/build.log" 2>&1; then pass; else
    fail "the unpacked archive does not build:"
    tail -40 "$work/build.log"
    report source_archive
fi
if ctest --preset unit -j 4 >"$work/ctest.log" 2>&1; then pass; else
    fail "the unpacked archive fails its unit tests:"
    cat "$work/ctest.log"
fi
grep 'tests passed' "$work/ctest.log" || true
report source_archive
