#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and opens the window; with --web [PORT], builds the page
# instead and serves it on http://127.0.0.1:PORT/ (8080 unless given) until Ctrl+C.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

if [ "${1:-}" = --web ]; then
    install_missing "${WEB_PACKAGES[@]}"
    command -v node >/dev/null || install_missing nodejs
    build_web -DBUILD_TESTING=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=OFF
    exec node web/dev/tools/serve.mjs build-web/web/site "${2:-8080}"
fi

install_missing "${BUILD_PACKAGES[@]}"
# Warnings stay warnings for a user, whose compiler may be newer than those CI keeps clean.
build_preset desktop -DBUILD_TESTING=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=OFF
exec ./build/app/sector-drill
