#!/usr/bin/env bash
# Installs what the project needs (Debian 12), builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
install_deps
BUILD=${BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD" --parallel 2
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD" --output-on-failure --parallel 2 --timeout 300
