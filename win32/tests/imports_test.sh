#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# The program file as it is handed out: a 64-bit Windows program of the GUI subsystem whose
# imports are DLLs that every Windows has (and no compiler runtime: that is linked in), each one
# that Windows finds in its own folder or its side-by-side store whatever lies beside the program,
# and its size, printed. The DLLs of assistive technology (oleacc, which Windows would look for
# beside the program first, and ole32 and oleaut32, which COM needs) are not imported: they are
# loaded from the system's folder when a screen reader first needs them, not before the window
# shows. The manual (docs/windows.md) names the imports and those DLLs as they are. And nothing
# in the program is timed: it imports no timer and looks none up by name, so no message or run
# ends by itself.
# Usage: imports_test.sh PROGRAM.exe OBJDUMP MANUAL.md
set -euo pipefail
program=$1 objdump=$2 manual=$3
allowed="comctl32.dll gdi32.dll kernel32.dll msvcrt.dll user32.dll"
on_first_use="oleacc.dll ole32.dll oleaut32.dll uiautomationcore.dll"
# Sleep and the waits come with the C++ runtime's threads, which the program never starts.
timers="SetTimer SetCoalescableTimer CreateTimerQueueTimer CreateWaitableTimerW CreateWaitableTimerExW SetWaitableTimer SetWaitableTimerEx timeSetEvent SetThreadpoolTimer CreateThreadpoolTimer"

headers=$("$objdump" -p "$program")
imports=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | tr '[:upper:]' '[:lower:]' | sort -u | paste -sd ' ')
echo "size: $(stat -c %s "$program") bytes"
echo "imports: $imports"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
for dll in $imports; do
    if [[ " $on_first_use " == *" $dll "* ]]; then
        fail "$dll is imported, and so loaded before the window shows; it is for assistive technology, loaded when first needed"
    elif [[ " $allowed " != *" $dll "* ]]; then
        fail "$dll is not a DLL that Windows ships"
    fi
done
grep -q '^Magic\s*020b' <<<"$headers" || fail "not a 64-bit (PE32+) program"
grep -q '^Subsystem\s*00000002' <<<"$headers" || fail "not a GUI program"

# The manual's two lists, from its sentences "It imports only `a`, `b` and `c`, which ..." and
# "... needs, `d`, `e` and `f`, are not imported".
text=$(tr '\n' ' ' <"$manual")
listed() {  # listed SED-EXPRESSION: the DLLs in backquotes of the sentence, sorted, with .dll
    # shellcheck disable=SC2016 # the backquotes are Markdown's, for grep to find, not the shell's
    sed -n "$1" <<<"$text" | { grep -o '`[a-z0-9]*`' || true; } | tr -d '`' | sed 's/$/.dll/' |
        sort -u | paste -sd ' '
}
said_imported=$(listed 's/.*[Ii]t imports only \(.*\), which every Windows has.*/\1/p')
said_later=$(listed 's/.*assistive technology needs, \([^.]*\), are not imported.*/\1/p')
echo "the manual's imports: $said_imported"
echo "the manual's DLLs loaded when first needed: $said_later"
[ "$said_imported" = "$imports" ] ||
    fail "the manual lists the imports as '$said_imported'; the program imports '$imports'"
[ "$said_later" = "$(tr ' ' '\n' <<<"$on_first_use" | sort | paste -sd ' ')" ] ||
    fail "the manual lists the DLLs loaded when first needed as '$said_later', not '$on_first_use'"

names=$(strings -a "$program")
for timer in $timers; do
    if grep -qx "$timer" <<<"$names" || grep -qw "$timer" <<<"$headers"; then
        fail "the program has $timer: something in it is timed"
    fi
done
[ "$failures" -eq 0 ]
