#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# A new version replacing an old one, as school IT pushes it over what a PC already has: an
# older installer is written from the same source (same UpgradeCode, version 0.9.0, a program
# that differs), installed silently, then the build's installer over it. Exactly one Apps &
# features entry must remain, the new one, with the new program and one shortcut. The old
# installer run again must be refused and change nothing. Uninstalling by the product code, as
# a management tool does, must leave the prefix as it was before the first install.
# Usage: msi_upgrade_test.sh MSI EXE ICON WXS WIXL MSIBUILD
set -euo pipefail
msi=$(realpath "$1")
exe=$(realpath "$2")
icon=$3
wxs=$4
wixl=$5
msibuild=$6
source "$(dirname "$0")/wine_msi.sh"
wine_prefix

# The older build: the same source, a lower version, a program that is not the new one.
mkdir "$work/old"
cp "$exe" "$work/old/sector-drill.exe"
echo "an older build" >>"$work/old/sector-drill.exe"
old_msi=$work/old/sector-drill-0.9.0.msi
write_msi 0.9.0 "$work/old/sector-drill.exe" "$icon" "$wxs" "$wixl" "$msibuild" "$old_msi"
old_code=$(msi_property "$old_msi" ProductCode)
new_code=$(msi_property "$msi" ProductCode)
new_version=$(msi_property "$msi" ProductVersion)
check "the two installers' UpgradeCodes differ" \
    [ "$(msi_property "$old_msi" UpgradeCode)" = "$(msi_property "$msi" UpgradeCode)" ]

installed=$programs/sector-drill/sector-drill.exe
# shortcut_count: the drill's shortcuts in either Start menu (see msi_install_test.sh).
shortcut_count() {
    local count=0 file
    for file in "$common_menu/$product_name.lnk" "$user_menu/$product_name.lnk"; do
        [ ! -e "$file" ] || count=$((count + 1))
    done
    echo "$count"
}

state before
cd "$work/old"
echo "msiexec /i sector-drill-0.9.0.msi /qn"
if msi "$work/old.log" /i sector-drill-0.9.0.msi; then pass; else
    fail "the older installer failed"
    show_log "$work/old.log"
fi
listing "0.9.0 installed"
check "the older program is not installed" cmp -s "$work/old/sector-drill.exe" "$installed"
check "0.9.0's entry is '$(uninstall_entries)', not $old_code" [ "$(uninstall_entries)" = "$old_code" ]

cd "$(dirname "$msi")"
echo "msiexec /i $(basename "$msi") /qn"
if msi "$work/new.log" /i "$(basename "$msi")"; then pass; else
    fail "the new installer failed over the older one"
    show_log "$work/new.log"
fi
listing "$new_version installed over 0.9.0"
entries=$(uninstall_entries)
check "after the upgrade the drill's entries are '$entries', not $new_code alone" \
    [ "$entries" = "$new_code" ]
check "its DisplayVersion is not $new_version" \
    [ "$(reg_value "$uninstall_key\\$new_code" DisplayVersion)" = "$new_version" ]
check "the program in Program Files is not the new one" cmp -s "$exe" "$installed"
check "not one shortcut after the upgrade but $(shortcut_count)" [ "$(shortcut_count)" -eq 1 ]
state upgraded

# The older installer, pushed again by mistake, is refused and changes nothing.
cd "$work/old"
echo "msiexec /i sector-drill-0.9.0.msi /qn, over $new_version"
if msi "$work/downgrade.log" /i sector-drill-0.9.0.msi; then
    fail "the older installer was not refused over the newer version"
else
    pass
fi
state after_downgrade
changed=$(LC_ALL=C comm -3 "$work/upgraded.state" "$work/after_downgrade.state")
check "the refused downgrade changed the prefix:
$changed" [ -z "$changed" ]

uninstall "$new_code"
left=$(added before uninstalled)
check "after the upgrade and the uninstall, left behind:
$left" [ -z "$left" ]

report msi_upgrade
