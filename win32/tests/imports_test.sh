#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# The program file as it is handed out: a 64-bit Windows program of the GUI subsystem whose
# imports are DLLs that every Windows has (and no compiler runtime: that is linked in), each one
# that Windows finds in its own folder or its side-by-side store whatever lies beside the program,
# and its size, printed. The DLLs of assistive technology (oleacc, which Windows would look for
# beside the program first, and ole32 and oleaut32, which COM needs) are not imported: they are
# loaded from the system's folder when a screen reader first needs them, not before the window
# shows.
# Usage: imports_test.sh PROGRAM.exe OBJDUMP
set -euo pipefail
program=$1 objdump=$2
allowed="comctl32.dll gdi32.dll kernel32.dll msvcrt.dll user32.dll"
on_first_use="oleacc.dll ole32.dll oleaut32.dll uiautomationcore.dll"

headers=$("$objdump" -p "$program")
imports=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | tr 'A-Z' 'a-z' | sort -u | paste -sd ' ')
echo "size: $(stat -c %s "$program") bytes"
echo "imports: $imports"
failures=0
for dll in $imports; do
    if [[ " $on_first_use " == *" $dll "* ]]; then
        echo "FAIL: $dll is imported, and so loaded before the window shows; it is for assistive technology, loaded when first needed"
        failures=$((failures + 1))
    elif [[ " $allowed " != *" $dll "* ]]; then
        echo "FAIL: $dll is not a DLL that Windows ships"
        failures=$((failures + 1))
    fi
done
grep -q '^Magic\s*020b' <<<"$headers" || { echo "FAIL: not a 64-bit (PE32+) program"; failures=$((failures + 1)); }
grep -q '^Subsystem\s*00000002' <<<"$headers" || { echo "FAIL: not a GUI program"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ]
