#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# One version, written once in project() of CMakeLists.txt: CHANGELOG.md's newest released
# entry is that version, the AppStream metainfo's newest <release> gives the same version and
# date, the two list the same versions, and where the README or a page of docs/ still names a
# file of a release (sector-drill-X.Y.Z.msi, sector-drill_X.Y.Z_amd64.deb and the like), it is of
# that version.
# Usage: version_test.sh SOURCE_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$1"
# shellcheck source=SCRIPTDIR/../../tests/checks.sh
source "$here/../../tests/checks.sh"

version=$(packaging/release/version.sh .)
# The changelog's released entries, "## [X.Y.Z] - YYYY-MM-DD", newest first.
entries=$(sed -n 's/^## \[\([0-9][0-9.]*\)\] - \([0-9-]*\)$/\1 \2/p' CHANGELOG.md)
releases=$(grep -o '<release version="[^"]*" date="[^"]*"' \
    packaging/org.sectordrill.SectorDrill.metainfo.xml | sed 's/.*version="\([^"]*\)" date="\([^"]*\)"/\1 \2/')
check "CHANGELOG.md's newest entry is '$(head -1 <<<"$entries")', not $version" \
    [ "$(head -1 <<<"$entries" | cut -d' ' -f1)" = "$version" ]
check "the metainfo's newest release is '$(head -1 <<<"$releases")', not CHANGELOG.md's '$(head -1 <<<"$entries")'" \
    [ "$(head -1 <<<"$releases")" = "$(head -1 <<<"$entries")" ]
check "the changelog's versions and dates
$entries
are not the metainfo's
$releases" [ "$entries" = "$releases" ]
check "CHANGELOG.md has no [Unreleased] section at its top" \
    grep -q -m1 -x '## \[Unreleased\]' CHANGELOG.md

# A release's file named in the README or docs/ with another version.
stale=$(grep -r -n -o -E 'sector-drill[-_][0-9]+\.[0-9]+\.[0-9]+' README.md docs --include='*.md' |
    grep -v -E "[-_]${version//./\\.}\$" || true)
check "the README or docs/ name another version's files than $version:
$stale" [ -z "$stale" ]

report version
