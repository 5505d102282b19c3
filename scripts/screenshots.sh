#!/usr/bin/env bash
# Renders the program's windows (and, where the report is built, its first pages) to PNG
# files in the folder given as argument, under a virtual display.
# Usage: scripts/screenshots.sh OUTPUT-FOLDER     (build first: ./test.sh or ./run.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
OUT=${1:?usage: scripts/screenshots.sh OUTPUT-FOLDER}
BUILD=${BUILD_DIR:-build}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
CONFIG=$(mktemp -d)
trap 'rm -rf "$CONFIG"' EXIT
export XDG_CONFIG_HOME=$CONFIG
unset QT_QPA_PLATFORM
for scale in 1 2; do
    mkdir -p "$OUT/scale-$scale"
    QT_SCALE_FACTOR=$scale xvfb-run -a -s "-screen 0 2600x1800x24" \
        "$BUILD/tests/dravent_screenshots" "$OUT/scale-$scale"
done
if [[ -x scripts/report-pages.sh ]]; then
    scripts/report-pages.sh "$OUT"
fi
