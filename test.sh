#!/usr/bin/env bash
# Installs what the project needs (Debian 12), builds and runs every test.
# SANITIZE=1 ./test.sh builds and tests with the address and undefined-behaviour sanitizers.
# BUILD_GUI=OFF ./test.sh leaves out the Qt parts (the core, the command line and their tests).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
install_deps
if [[ "${SANITIZE:-0}" == 1 ]]; then
    BUILD=${BUILD_DIR:-build-asan}
    EXTRA=(-DDRAVENT_SANITIZE=ON -DDRAVENT_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
else
    BUILD=${BUILD_DIR:-build}
    EXTRA=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
EXTRA+=(-DDRAVENT_BUILD_GUI="${BUILD_GUI:-ON}")
cmake -S . -B "$BUILD" -G Ninja "${EXTRA[@]}"
cmake --build "$BUILD" --parallel 2
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD" --output-on-failure --parallel 2 --timeout 300
