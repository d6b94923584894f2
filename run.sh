#!/usr/bin/env bash
# Installs what is missing, builds, and opens the window.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_missing "${BUILD_PACKAGES[@]}"
build_project build -DBUILD_TESTING=OFF
exec ./build/app/sector-drill
