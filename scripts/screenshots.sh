#!/usr/bin/env bash
# Renders the program's windows to PNG files in the folder given as argument, under a virtual
# display, at 100 % and 200 % scaling: the main window and its dialogs, every page of the
# program setup, every wizard step of both example projects and every graph page, and the
# first pages of the example report.
# Usage: scripts/screenshots.sh OUTPUT-FOLDER     (build first: ./test.sh or ./run.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
OUT=${1:?usage: scripts/screenshots.sh OUTPUT-FOLDER}
BUILD=${BUILD_DIR:-build}
cmake --build "$BUILD" --target dravent_screenshots dravent_gui_tests >/dev/null
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
CONFIG=$(mktemp -d)
trap 'rm -rf "$CONFIG"' EXIT
export XDG_CONFIG_HOME=$CONFIG
for scale in 1 2; do
    mkdir -p "$OUT/scale-$scale"
    QT_SCALE_FACTOR=$scale QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 2600x1800x24" \
        "$BUILD/tests/dravent_screenshots" "$OUT/scale-$scale"
    DRAVENT_SCREENSHOTS="$OUT/scale-$scale/wizard" QT_SCALE_FACTOR=$scale QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 2600x1800x24" \
        "$BUILD/tests/dravent_gui_tests" --gtest_filter='*Screenshots*' >/dev/null
done
scripts/report-pages.sh "$OUT"
echo "Pictures in $OUT"
