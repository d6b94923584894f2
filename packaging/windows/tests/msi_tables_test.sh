#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# The installer's tables read back with msitools, as Windows Installer will read them: a per-
# machine product with a fixed UpgradeCode, a major upgrade of every older version and a refusal
# of a newer one, the program in Program Files as the build hands it out, one advertised Start-
# menu shortcut with the program's icon, the Apps & features properties, no registry values of
# its own, Japanese strings in the Shift JIS code page the database declares, and the program's
# version and the product's language where Windows Installer reads them.
# Usage: msi_tables_test.sh MSI EXE VERSION
set -euo pipefail
msi=$(realpath "$1")
exe=$(realpath "$2")
version=$3
source "$(dirname "$0")/../../../tests/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# msiinfo writes a table's binary streams into a folder of the table's name here.
cd "$work"

# rows TABLE: the table's rows, tab-separated, without msiinfo's three lines of header.
rows() { msiinfo export "$msi" "$1" | tr -d '\r\0' | tail -n +4; }
# between A B C: whether B is a number strictly between A and C.
between() { [ -n "$2" ] && [ "$1" -lt "$2" ] && [ "$2" -lt "$3" ]; }
# column N: the Nth tab-separated column of the rows on standard input, empty ones kept.
column() { cut -f "$1"; }
property() { rows Property | awk -F '\t' -v p="$1" '$1 == p { print $2 }'; }
for table in Property Shortcut Registry Upgrade LaunchCondition Component File Directory \
    InstallExecuteSequence Icon _ForceCodepage; do
    echo "== $table"
    rows "$table"
done

upgrade_code='{1295DD12-A38D-4731-8704-B9D3E1C8C96A}'
for expected in "ProductName=割合を当てよう！" "Manufacturer=The sector-drill authors" \
    "ProductVersion=$version" "UpgradeCode=$upgrade_code" ALLUSERS=1 ProductLanguage=1041 \
    ARPPRODUCTICON=sector_drill.exe ARPNOMODIFY=1 ARPNOREPAIR=1; do
    value=$(property "${expected%%=*}")
    check "property ${expected%%=*} is '$value', not '${expected#*=}'" [ "$value" = "${expected#*=}" ]
done
check "ProductCode '$(property ProductCode)' is no GUID" \
    grep -q -x -E '\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\}' <<<"$(property ProductCode)"
check "the database's code page is not Shift JIS (932)" \
    grep -q -P '^932\t_ForceCodepage$' <<<"$(msiinfo export "$msi" _ForceCodepage | tr -d '\r\0')"
# The summary's template: the platform and the language, which must be the product's.
check "the summary's template is '$(msiinfo suminfo "$msi" | sed -n 's/^Template: //p')', not x64;1041" \
    grep -q -x 'Template: x64;1041' <<<"$(msiinfo suminfo "$msi" | tr -d '\r')"

# An advertised shortcut (its target is the feature) in the Start menu, to the program's
# component, with the icon in the Icon table as a program file.
check "not one shortcut: $(rows Shortcut)" [ "$(rows Shortcut | wc -l)" -eq 1 ]
shortcut=$(rows Shortcut)
directory=$(column 2 <<<"$shortcut")
name=$(column 3 <<<"$shortcut")
component=$(column 4 <<<"$shortcut")
target=$(column 5 <<<"$shortcut")
icon=$(column 9 <<<"$shortcut")
workdir=$(column 12 <<<"$shortcut")
check "the shortcut is in '$directory', not ProgramMenuFolder" [ "$directory" = ProgramMenuFolder ]
check "the shortcut is named '$name', not 割合を当てよう！" [ "$name" = 割合を当てよう！ ]
check "the shortcut starts in '$workdir', not the program's folder" [ "$workdir" = INSTALLDIR ]
check "the shortcut's target '$target' is not the feature" \
    grep -q -x -F "$target" <<<"$(rows Feature | cut -f1)"
check "the shortcut's icon '$icon' is not the product's icon" [ "$icon" = sector_drill.exe ]
msiinfo extract "$msi" "Icon.$icon" >"$work/icon" 2>/dev/null || true
check "the icon is not a program file (MZ)" [ "$(head -c 2 "$work/icon")" = MZ ]

# The program: in Program Files\sector-drill, 64-bit, the key path of the shortcut's component.
check "INSTALLDIR is not Program Files\\sector-drill: $(rows Directory | grep INSTALLDIR)" \
    grep -q -x -P 'INSTALLDIR\tProgramFiles64Folder\tsector-drill' <<<"$(rows Directory)"
file=$(rows File | column 1)
file_component=$(rows File | column 2)
file_name=$(rows File | column 3)
check "the one file is '$file_name', not sector-drill.exe" \
    [ "$(rows File | wc -l)" -eq 1 -a "$file_name" = sector-drill.exe ]
# Versioned, as its version resource says, so that a repair or an upgrade compares versions
# rather than dates; the resource's FILEVERSION is the project's version and a fourth part 0.
file_version=$(rows File | column 5)
file_language=$(rows File | column 6)
check "the program's File row gives version '$file_version', not $version.0" \
    [ "$file_version" = "$version.0" ]
check "the program's File row gives language '$file_language', not 1041" [ "$file_language" = 1041 ]
component_row=$(rows Component | awk -F '\t' -v c="$component" '$1 == c')
comp_dir=$(column 3 <<<"$component_row")
attributes=$(column 4 <<<"$component_row")
key_path=$(column 6 <<<"$component_row")
check "the shortcut's component is not the program's" [ "$file_component" = "$component" ]
check "the component's key path is '$key_path', not the program" [ "$key_path" = "$file" ]
check "the component is in '$comp_dir', not INSTALLDIR" [ "$comp_dir" = INSTALLDIR ]
check "the component is not 64-bit (attributes $attributes)" [ $((attributes & 256)) -ne 0 ]
check "the component is permanent, left by an uninstall (attributes $attributes)" \
    [ $((attributes & 16)) -eq 0 ]
msiextract -C "$work/files" "$msi" >/dev/null
check "the program in the installer is not the one the build hands out" \
    cmp -s "$exe" "$work/files/sector-drill/sector-drill.exe"

# Nothing of its own in the registry: Windows Installer writes the Uninstall entry itself.
check "the installer writes registry values: $(rows Registry)" [ -z "$(rows Registry)" ]

# Every older version found and removed before the install, every newer one found and the
# install refused.
check "no upgrade of the versions below $version: $(rows Upgrade)" \
    grep -q -x -P "\\Q$upgrade_code\\E\\t\\t\\Q$version\\E\\t\\t1\\t\\tWIX_UPGRADE_DETECTED" <<<"$(rows Upgrade)"
check "no refusal of the versions above $version: $(rows Upgrade)" \
    grep -q -x -P "\\Q$upgrade_code\\E\\t\\Q$version\\E\\t\\t\\t2\\t\\tWIX_DOWNGRADE_DETECTED" <<<"$(rows Upgrade)"
check "no launch condition refuses a newer installed version" \
    grep -q -P '^NOT WIX_DOWNGRADE_DETECTED\t.+' <<<"$(rows LaunchCondition)"
remove=$(rows InstallExecuteSequence | awk -F '\t' '$1 == "RemoveExistingProducts" { print $3 }')
validate=$(rows InstallExecuteSequence | awk -F '\t' '$1 == "InstallValidate" { print $3 }')
initialize=$(rows InstallExecuteSequence | awk -F '\t' '$1 == "InstallInitialize" { print $3 }')
# Apps & features is told where the program is, once costing has resolved the folder and before
# the product is registered.
check "no action sets ARPINSTALLLOCATION to the program's folder: $(rows CustomAction)" \
    grep -q -P '^SetInstallLocation\t\d+\tARPINSTALLLOCATION\t\[INSTALLDIR\]' <<<"$(rows CustomAction)"
sequence() { rows InstallExecuteSequence | awk -F '\t' -v a="$1" '$1 == a { print $3 }'; }
check "ARPINSTALLLOCATION is not set between CostFinalize and RegisterProduct" \
    between "$(sequence CostFinalize)" "$(sequence SetInstallLocation)" "$(sequence RegisterProduct)"
check "RemoveExistingProducts ($remove) is not between InstallValidate and InstallInitialize" \
    between "$validate" "$remove" "$initialize"

report msi_tables
