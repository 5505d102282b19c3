#!/usr/bin/env bash
# Installs what the project needs (Debian 12), builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
install_deps
BUILD=${BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD" --parallel 2
if [[ -x "$BUILD/src/gui/dravent" ]]; then
    exec "$BUILD/src/gui/dravent" "$@"
fi
exec "$BUILD/src/cli/dravent-cli" demo
