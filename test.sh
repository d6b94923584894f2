#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and runs every test headless: desktop, browser and Windows,
# then the release. The fast checks come first (the desktop tree's unit tests and the checks of
# the sources: layout, static analysis, linters, licences), so that a slip is told in minutes;
# with --fast, they are all it runs.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

web_test_packages=("${WEB_TEST_PACKAGES[@]}")
command -v npm >/dev/null || web_test_packages+=(npm)
everything=("${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${DEB_PACKAGES[@]}" "${WEB_PACKAGES[@]}"
    "${web_test_packages[@]}" "${WIN_PACKAGES[@]}" "${RELEASE_PACKAGES[@]}")
# A user who cannot install is told everything that is missing at once.
can_install || install_missing "${everything[@]}"

# The fast stage.
install_missing "${BUILD_PACKAGES[@]}" "${FAST_PACKAGES[@]}"
install_npm_packages
build_preset desktop
ctest --preset fast -j "$(nproc)"
[ "${1:-}" != --fast ] || exit 0

install_missing "${everything[@]}"
# The rest of the desktop tree; the release tests come last.
ctest --preset desktop -j "$(nproc)" -LE 'unit|lint|release'

# The page, compiled to WebAssembly, driven in headless Chromium, Firefox and WebKit.
build_web
ctest --preset web -j "$(nproc)"

# Beside it, a clang build under AddressSanitizer and UndefinedBehaviorSanitizer, with the fuzz
# targets run for a bounded time and the soak test of the window.
build_preset sanitizers
ctest --preset sanitizers -j "$(nproc)"

# The Windows program, cross-compiled with mingw-w64, and its tests under Wine.
build_preset windows
ctest --preset windows -j "$(nproc)"

# The release: ./release.sh's files built twice and compared, then installed and played as
# schools take them (a clean Debian root, Wine, nginx and Chromium); docs/releasing.md.
# (release_version, also unit, ran in the fast stage.)
ctest --preset desktop -L release -LE unit -j "$(nproc)"

# The accessibility report: every test docs/accessibility.md names is one of the four trees'.
node web/dev/tests/accessibility_report.mjs docs/accessibility.md build build-web build-asan build-win
