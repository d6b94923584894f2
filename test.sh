#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and runs every test headless: desktop, browser and Windows.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

# All in one go, so that a user without root is told everything to install at once.
web_test_packages=("${WEB_TEST_PACKAGES[@]}")
command -v npm >/dev/null || web_test_packages+=(npm)
install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${DEB_PACKAGES[@]}" "${WEB_PACKAGES[@]}" \
    "${web_test_packages[@]}" "${WIN_PACKAGES[@]}"
install_web_test_tools
build_preset desktop
ctest --preset desktop -j "$(nproc)"

# The page, compiled to WebAssembly, driven in headless Chromium.
build_web
ctest --preset web -j "$(nproc)"

# Beside it, a clang build under AddressSanitizer and UndefinedBehaviorSanitizer, with the fuzz
# targets run for a bounded time and the soak test of the window.
build_preset sanitizers
ctest --preset sanitizers -j "$(nproc)"

# The Windows program, cross-compiled with mingw-w64, and its tests under Wine.
build_preset windows
ctest --preset windows -j "$(nproc)"
