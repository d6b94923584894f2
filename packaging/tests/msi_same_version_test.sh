#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Two installers of one version that differ, as a school may come to hold both: the release's,
# its program signed, and one written here from the same source around the program as linked,
# unsigned. They must be one product to Windows Installer (one ProductCode, from the version)
# and two packages (two package codes, from their contents), so that with the release's
# installed the other never installs beside it: the PC keeps one Apps & features entry and the
# release's program, and an uninstall by the product code leaves the prefix as it was.
# Usage: msi_same_version_test.sh MSI LINKED_EXE ICON WXS WIXL MSIBUILD
set -euo pipefail
msi=$(realpath "$1")
linked=$(realpath "$2")
icon=$3
wxs=$4
wixl=$5
msibuild=$6
# shellcheck source=SCRIPTDIR/../windows/tests/wine_msi.sh
source "$(dirname "$0")/../windows/tests/wine_msi.sh"
wine_prefix

version=$(msi_property "$msi" ProductVersion)
other=$work/other/sector-drill-$version.msi
mkdir "$work/other"
write_msi "$version" "$linked" "$icon" "$wxs" "$wixl" "$msibuild" "$other"
code=$(msi_property "$msi" ProductCode)
package_code() { msiinfo suminfo "$1" | tr -d '\r' | sed -n 's/^Revision number (UUID): //p'; }
check "the two installers' versions differ" \
    [ "$version" = "$(msi_property "$other" ProductVersion)" ]
check "the two installers of one version have two ProductCodes" \
    [ "$(msi_property "$other" ProductCode)" = "$code" ]
check "two different installers have one package code, $(package_code "$msi")" \
    [ "$(package_code "$msi")" != "$(package_code "$other")" ]

state before
mkdir "$work/first" "$work/second"
cp "$msi" "$work/first/sector-drill.msi"
cp "$other" "$work/second/sector-drill.msi"
cd "$work/first"
echo "msiexec /i $(basename "$msi") /qn (the release's)"
if msi "$work/first.log" /i sector-drill.msi; then pass; else
    fail "the first installer failed"
    show_log "$work/first.log"
fi
msiextract -C "$work/first/files" sector-drill.msi >/dev/null
installed=$programs/sector-drill/sector-drill.exe
state first

cd "$work/second"
echo "msiexec /i $(basename "$other") /qn (the unsigned program's), over the release's"
# Windows Installer refuses it (1638, another version of this product is installed); Wine's
# takes it as a reinstall of the product, which keeps the program of the same file version.
# Either way the PC holds one product.
status=0
msi "$work/second.log" /i sector-drill.msi || status=$?
echo "msiexec's exit status: $status"
listing "after the second installer"
check "after the second installer the drill's entries are '$(uninstall_entries)', not $code alone" \
    [ "$(uninstall_entries)" = "$code" ]
check "the second installer changed the first's program" \
    cmp -s "$work/first/files/sector-drill/sector-drill.exe" "$installed"

uninstall "$code"
left=$(added before uninstalled)
check "the uninstall by the product code left behind:
$left" [ -z "$left" ]

report msi_same_version
