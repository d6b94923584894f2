# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Sourced by the scripts that run Windows programs under Wine: quiet, without asking for Mono or
# Gecko, in a prefix of the build tree's own.
#   wine_prefix DIR          makes DIR a prefix, once, and exports WINEPREFIX: made whole or not
#                            at all, under a lock, so that tests started together wait for one
#   wine_prefix_copy BASE DIR  a prefix of a test's own, with a wineserver of its own: hard links
#                            to BASE's files but for the registry, which Wine rewrites
#   wine_dpi DPI             the prefix's screen DPI, as Windows' display settings set it
#   wine_high_contrast       the system colours of Windows' High Contrast Black
#   wine_desktop SIZE        every window inside a Wine desktop of that size

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEARCH

wine_prefix() {
    local dir
    dir=$(realpath -m "$1")
    mkdir -p "$(dirname "$dir")"
    (
        flock 9
        [ -f "$dir/.made-for-tests" ] && exit 0
        rm -rf "$dir"
        # shellcheck disable=SC2030 # the prefix is made in this subshell, under its lock
        export WINEPREFIX=$dir
        if ! wine wineboot -i >"$dir.log" 2>&1; then
            cat "$dir.log" >&2
            exit 1
        fi
        # Debian's Wine does not look for its own fonts (Tahoma, and Marlett for the title bar's
        # boxes) where it installs them; it finds them in the prefix's Fonts folder.
        ln -sf /usr/share/wine/fonts/* "$dir/drive_c/windows/Fonts/"
        # As Windows links its interface font to a Japanese face for the characters it lacks,
        # Wine's is linked to IPA PGothic: the start button and the title are in Japanese.
        local face
        for face in Tahoma "Tahoma Bold"; do
            wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
                /v "$face" /t REG_MULTI_SZ /d 'ipagp.ttf,IPAPGothic' /f >/dev/null
        done
        # Without a window manager (Xvfb alone), Wine draws the frame itself, title bar and close
        # box included, as Windows does.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >/dev/null
        wineserver -w
        touch "$dir/.made-for-tests"
    ) 9>"$dir.lock" || return 1
    # shellcheck disable=SC2031 # and exported here for the caller, once it is made
    export WINEPREFIX=$dir
}

wine_prefix_copy() {
    local base dir
    base=$(realpath -m "$1")
    dir=$(realpath -m "$2")
    wine_prefix "$base" || return 1
    rm -rf "$dir"
    mkdir -p "$(dirname "$dir")"
    # Hard links where the file system allows, a copy where it does not.
    cp -al "$base" "$dir" 2>/dev/null || cp -a "$base" "$dir" || return 1
    local reg
    for reg in "$base"/*.reg; do
        rm -f "$dir/$(basename "$reg")"
        cp "$reg" "$dir/" || return 1
    done
    export WINEPREFIX=$dir
}

wine_dpi() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
    wineserver -w
}

wine_high_contrast() {
    local colours='HKCU\Control Panel\Colors' entry
    for entry in "Window=0 0 0" "WindowText=255 255 255" "ButtonFace=0 0 0" \
        "ButtonText=255 255 255" "ButtonHilight=255 255 255" "ButtonShadow=255 255 255" \
        "Hilight=26 235 255" "HilightText=0 0 0" "GrayText=63 242 63" "Background=0 0 0" \
        "WindowFrame=255 255 255" "ActiveTitle=0 0 0" "TitleText=255 255 255"; do
        wine reg add "$colours" /v "${entry%%=*}" /t REG_SZ /d "${entry#*=}" /f >/dev/null
    done
    # As on Windows, where High Contrast turns the visual style off and the controls are drawn in
    # the scheme's colours.
    wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager' /v ThemeActive \
        /t REG_SZ /d 0 /f >/dev/null
    wineserver -w
}

wine_desktop() {
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d Default /f >/dev/null
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /t REG_SZ /d "$1" /f >/dev/null
    wineserver -w
}
