#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# In a Wine prefix of the test's own, on a real X server: the program as handed out runs on its
# own, with nothing installed. Then the installer as school IT runs it: msiexec /i ... /qn
# installs the program into Program Files, its shortcut into the Start menu and its entry into
# Apps & features, and writes nothing else into the registry or a user's profile; the shortcut
# starts the program from Program Files and its window shows; msiexec /x ... /qn takes away
# everything the install brought.
# Usage: msi_install_test.sh MSI EXE   (EXE: the program as the build hands it out)
# shellcheck disable=SC1003 # Windows paths: a backslash before a quote is no escaped quote
set -euo pipefail
msi=$(realpath "$1")
exe=$(realpath "$2")
source "$(dirname "$0")/wine_msi.sh"
wine_prefix

name=$(basename "$msi")
product_code=$(msi_property "$msi" ProductCode)
version=$(msi_property "$msi" ProductVersion)
# shellcheck disable=SC2001 # every brace escaped; ${//} has no & for what it matched
code_re=$(sed 's/[{}]/\\&/g' <<<"$product_code")
cd "$(dirname "$msi")"
listing "before installing"
state before

# The program as handed out runs on its own, from any folder, with nothing installed.
(cd "$work" && exec wine "$exe") >"$work/alone.log" 2>&1 &
alone=$!
if wait_for_window "$alone" >/dev/null; then pass; else
    fail "the program on its own showed no window"
    cat "$work/alone.log"
fi
kill "$alone" 2>/dev/null || true
wait "$alone" 2>/dev/null || true
state ran_alone
ran=$(added before ran_alone)
check "the program on its own wrote into the prefix:
$ran" [ -z "$ran" ]

echo "msiexec /i $name /qn"
if msi "$work/install.log" /i "$name"; then pass; else
    fail "msiexec /i $name /qn failed"
    show_log "$work/install.log"
fi
listing "installed"
state installed
echo "--- what the install added:"
added before installed

check "Program Files\\sector-drill\\sector-drill.exe is not the program as built" \
    cmp -s "$exe" "$programs/sector-drill/sector-drill.exe"

# Per machine, Windows Installer puts ProgramMenuFolder in the all-users Start menu. Wine 8 puts
# it in the user's in every case, so either place counts here; the table test checks that the
# package asks for the all-users one.
shortcuts=()
for menu in "$common_menu" "$user_menu"; do
    [ ! -f "$menu/$product_name.lnk" ] || shortcuts+=("$menu/$product_name.lnk")
done
check "not one Start menu shortcut named $product_name but ${#shortcuts[@]}" \
    [ ${#shortcuts[@]} -eq 1 ]

entries=$(uninstall_entries)
check "the Uninstall entries naming the drill are '$entries', not the installer's $product_code" \
    [ "$entries" = "$product_code" ]
key="$uninstall_key\\$product_code"
for expected in "DisplayName=$product_name" "DisplayVersion=$version" \
    "Publisher=The sector-drill authors" NoModify=dword:00000001 NoRepair=dword:00000001 \
    WindowsInstaller=dword:00000001 'InstallLocation=C:\\Program Files\\sector-drill\\'; do
    value=$(reg_value "$key" "${expected%%=*}")
    check "the Uninstall entry's ${expected%%=*} is '$value', not '${expected#*=}'" \
        [ "$value" = "${expected#*=}" ]
done

# Apps & features shows the icon Windows Installer keeps under the product's packed code.
guid=${product_code//[\{\}-]/}
packed=$(rev <<<"${guid:0:8}")$(rev <<<"${guid:8:4}")$(rev <<<"${guid:12:4}")
for i in 16 18 20 22 24 26 28 30; do packed+=$(rev <<<"${guid:i:2}"); done
icon=$(reg_value "HKLM\\Software\\Classes\\Installer\\Products\\$packed" ProductIcon)
icon_file=${icon:+$(winepath -u "${icon//\\\\/\\}" 2>/dev/null)}
check "the product's icon '$icon' is not a program file kept by Windows Installer" \
    test -n "$icon_file" -a "$(head -c 2 "$icon_file" 2>/dev/null)" = MZ

# Besides the program, its shortcut and Windows Installer's own records of the product, the
# install wrote nothing: no other key in any hive, no file in a profile.
unexpected=$(added before installed | grep -v -E \
    -e '^(key|value) HKLM\\Software\\Classes\\Installer\\' \
    -e '^(key|value) HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\' \
    -e "^(key|value) HKLM\\\\Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\$code_re(\\\\|[[:space:]]|$)" \
    -e '^file drive_c/Program Files/sector-drill(/sector-drill\.exe)?$' \
    -e "^file drive_c/windows/Installer/([0-9a-f]+\\.msi|$code_re|$code_re/sector_drill\\.exe)$" \
    -e "^file drive_c/(ProgramData|users/[^/]+/AppData/Roaming)/Microsoft/Windows/Start Menu/Programs/$product_name\\.lnk$" ||
    true)
check "the install wrote more than the program needs:
$unexpected" [ -z "$unexpected" ]

# Started as a pupil starts it, from the Start menu's shortcut.
if [ ${#shortcuts[@]} -eq 1 ]; then
    wine start /unix "${shortcuts[0]}" >"$work/start.log" 2>&1 || true
    xid=$(timeout 60 xdotool search --sync --onlyvisible --classname '^sector-drill\.exe$' \
        2>/dev/null | head -1) || true
    if [ -n "$xid" ]; then
        pass
        pid=$(xdotool getwindowpid "$xid")
        command_line=$(tr '\0' ' ' <"/proc/$pid/cmdline")
        check "the shortcut started '$command_line', not the program in Program Files" \
            grep -q -i -F 'C:\Program Files\sector-drill\sector-drill.exe' <<<"$command_line"
        kill "$pid"
        timeout 60 tail --pid="$pid" -f /dev/null || true
    else
        fail "the shortcut started no window of sector-drill.exe"
        cat "$work/start.log"
    fi
fi

uninstall "$name"
left=$(added before uninstalled)
check "the uninstall left behind:
$left" [ -z "$left" ]

report msi_install
