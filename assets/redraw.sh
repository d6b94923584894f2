#!/usr/bin/env bash
# Redraws the pictures in this folder from draw_assets.cpp (needs Qt 6 and the IPA Gothic fonts).
set -euo pipefail
cd "$(dirname "$0")"
tool=$(mktemp -d)
trap 'rm -rf "$tool"' EXIT
g++ -std=c++17 -O1 -fPIC draw_assets.cpp -o "$tool/draw_assets" $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$tool/draw_assets" .
