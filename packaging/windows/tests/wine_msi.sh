# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Sourced by the installer's tests under Wine. wine_prefix makes a Wine prefix of the test's own
# in $work (which x_session of tests/xvfb.sh made) and ends its wineserver on exit; msi runs
# msiexec there as school IT does, silently; the rest read what an install left.

# shellcheck source=../../../tests/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../tests/xvfb.sh"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

source "$here/../../../tests/checks.sh"

uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
product_name='割合を当てよう！'

wine_prefix() {
    x_session
    trap wine_prefix_end EXIT
    # Nothing outside the scratch folder: no Mono or Gecko to offer, and no menu entries in the
    # desktop's own menus (winemenubuilder writes those into $HOME).
    export HOME=$work/home WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    # Wine names Unix files in the locale's character set: without a UTF-8 one it cannot write
    # the shortcut's Japanese name at all.
    export LC_ALL=C.UTF-8
    mkdir -p "$HOME"
    if ! timeout 300 wineboot -i >"$work/wineboot.log" 2>&1 || ! timeout 120 wineserver -w; then
        echo "FAIL: the Wine prefix could not be made"
        cat "$work/wineboot.log"
        exit 1
    fi
    programs="$WINEPREFIX/drive_c/Program Files"
    common_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
    user_menu="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
}

wine_prefix_end() {
    wineserver -k 2>/dev/null || true
    x_session_end
}

# msi LOG ARGS...: msiexec ARGS /qn in the folder of the installer, with a verbose log, waiting
# for the installer's processes to end; its exit code is msiexec's.
msi() {
    local log=$1 status=0
    shift
    timeout 300 wine msiexec "$@" /qn /l*v "$log" || status=$?
    timeout 120 wineserver -w || true
    return "$status"
}

# show_log LOG: the end of an installer's log, where it says why it failed.
show_log() {
    [ -f "$1" ] || return 0
    echo "--- the end of $1:"
    iconv -f UTF-16LE -t UTF-8 "$1" 2>/dev/null | tr -d '\r' | tail -40 || tail -40 "$1"
}

# state NAME: what the prefix holds, into $work/NAME.state (see prefix_state.py).
state() {
    timeout 120 wineserver -w || true
    python3 "$here/prefix_state.py" "$WINEPREFIX" >"$work/$1.state"
}

# added BEFORE AFTER: the items of state AFTER that state BEFORE did not hold, less the empty
# keys that Windows Installer makes once for its own records and keeps (every Windows has them).
added() {
    LC_ALL=C comm -13 "$work/$1.state" "$work/$2.state" | grep -v -x -E \
        'key HKLM\\Software\\Classes\\Installer(\\(Features|Products|UpgradeCodes|Components|Patches))?|key HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Installer(\\(UpgradeCodes|Folders|UserData|UserData\\S-1-5-18|UserData\\S-1-5-18\\(Components|Products)))?|file drive_c/windows/Installer' ||
        true
}

# reg_value KEY NAME: the value NAME of KEY as `reg export` writes it (say "text" or
# dword:00000001), or nothing. The export is read as UTF-16, so Japanese comes through whatever
# the locale.
reg_value() {
    local file=$work/export.reg
    rm -f "$file"
    wine reg export "$1" "$(winepath -w "$file")" /y >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' |
        sed -n "s/^\"$2\"=\(.*\)$/\1/p" | sed 's/^"\(.*\)"$/\1/'
}

# uninstall_entries: the product codes of the Uninstall entries that name the drill.
uninstall_entries() {
    local file=$work/uninstall.reg
    rm -f "$file"
    wine reg export "$uninstall_key" "$(winepath -w "$file")" /y >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' | awk -v name="\"DisplayName\"=\"$product_name\"" '
        /^\[/ { key = $0; sub(/.*\\/, "", key); sub(/\]$/, "", key) }
        $0 == name { print key }'
}

# write_msi VERSION EXE ICON WXS WIXL MSIBUILD OUT: another installer, written as the build writes
# one (make_msi.cmake); its log beside OUT, shown if it fails.
write_msi() {
    cmake -DVERSION="$1" -DEXE="$2" -DICON="$3" -DWXS="$4" -DWIXL="$5" -DMSIBUILD="$6" -DOUT="$7" \
        -P "$here/../make_msi.cmake" >"$7.log" 2>&1 || { cat "$7.log"; exit 1; }
}

# msi_property MSI NAME: a property of the installer's Property table.
msi_property() {
    msiinfo export "$1" Property | tr -d '\r' | awk -F '\t' -v p="$2" '$1 == p { print $2 }'
}

# listing TITLE: the prefix's Program Files, Start menus and Uninstall entries, for the log.
# shellcheck disable=SC2012 # a listing for the log, read by a person
listing() {
    echo "--- $1"
    echo "Program Files: $(ls "$programs" | paste -sd ' ')"
    echo "Start menu (all users): $(ls "$common_menu" | paste -sd ' ')"
    echo "Start menu (user): $(ls "$user_menu" | paste -sd ' ')"
    echo "Uninstall entries of the drill: $(uninstall_entries | paste -sd ' ')"
}

# uninstall WHAT: msiexec /x WHAT /qn, the package or its ProductCode, as IT removes the
# program; what the prefix holds after it is the state "uninstalled".
uninstall() {
    echo "msiexec /x $1 /qn"
    if msi "$work/uninstall.log" /x "$1"; then pass; else
        fail "msiexec /x $1 /qn failed"
        show_log "$work/uninstall.log"
    fi
    listing "uninstalled"
    state uninstalled
}
