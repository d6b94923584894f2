#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build_project build -DBUILD_TESTING=ON
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$(nproc)"

# Beside it, a clang build under AddressSanitizer and UndefinedBehaviorSanitizer, with the fuzz
# targets run for a bounded time and the soak test of the window.
CXX=clang++ build_project build-asan -DBUILD_TESTING=ON -DSECTOR_DRILL_SANITIZE=ON
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
