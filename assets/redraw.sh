#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Redraws the pictures in this folder from draw_assets.cpp (needs Qt 6 and the IPA Gothic fonts),
# then puts the banner and the credit strip into 128 colours, as such pictures come, at a third
# of their bytes: they are on the page's first screen (needs pngquant).
set -euo pipefail
cd "$(dirname "$0")"
tool=$(mktemp -d)
trap 'rm -rf "$tool"' EXIT
# Qt's flags are words on purpose.
read -ra qt < <(pkg-config --cflags --libs Qt6Gui)
g++ -std=c++17 -O1 -fPIC draw_assets.cpp -o "$tool/draw_assets" "${qt[@]}"
QT_QPA_PLATFORM=offscreen "$tool/draw_assets" .
for picture in banner banner@2x credit credit@2x; do
    pngquant --quality=90-100 --speed 1 --strip --force --output "$picture.png" 128 "$picture.png"
done
