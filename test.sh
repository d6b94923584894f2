#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and runs every test headless: desktop and browser.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

# All in one go, so that a user without root is told everything to install at once.
web_test_packages=("${WEB_TEST_PACKAGES[@]}")
command -v npm >/dev/null || web_test_packages+=(npm)
install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${DEB_PACKAGES[@]}" "${WEB_PACKAGES[@]}" \
    "${web_test_packages[@]}"
install_web_test_tools
build_project build -DBUILD_TESTING=ON
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$(nproc)"

# The page, compiled to WebAssembly, driven in headless Chromium.
build_web build-web -DBUILD_TESTING=ON
ctest --test-dir build-web --output-on-failure -j "$(nproc)"

# Beside it, a clang build under AddressSanitizer and UndefinedBehaviorSanitizer, with the fuzz
# targets run for a bounded time and the soak test of the window.
CXX=clang++ build_project build-asan -DBUILD_TESTING=ON -DSECTOR_DRILL_SANITIZE=ON
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
