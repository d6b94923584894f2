#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# The program file as it is handed out: a 64-bit Windows program of the GUI subsystem whose
# imports are DLLs that every Windows has (and no compiler runtime: that is linked in), each one
# that Windows finds in its own folder or its side-by-side store whatever lies beside the program
# (oleacc.dll, which it would look for there first, is loaded at run time), and its size, printed.
# Usage: imports_test.sh PROGRAM.exe OBJDUMP
set -euo pipefail
program=$1 objdump=$2
allowed="comctl32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll oleaut32.dll user32.dll"

headers=$("$objdump" -p "$program")
imports=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | tr 'A-Z' 'a-z' | sort -u | paste -sd ' ')
echo "size: $(stat -c %s "$program") bytes"
echo "imports: $imports"
failures=0
for dll in $imports; do
    if [[ " $allowed " != *" $dll "* ]]; then
        echo "FAIL: $dll is not a DLL that Windows ships"
        failures=$((failures + 1))
    fi
done
grep -q '^Magic\s*020b' <<<"$headers" || { echo "FAIL: not a 64-bit (PE32+) program"; failures=$((failures + 1)); }
grep -q '^Subsystem\s*00000002' <<<"$headers" || { echo "FAIL: not a GUI program"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ]
