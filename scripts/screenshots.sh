#!/usr/bin/env bash
# Renders the program's windows to PNG files in the folder given as argument, under a virtual
# display, at 100 % and 200 % scaling: the main window and its dialogs, every page of the
# program setup, every wizard step of both example projects and every graph page, and the
# first pages of the example report. A last pass renders at 200 % on a 1280 x 800 screen
# (scale-2-1280x800), where every window must fit; report-preview-screen.png shows the whole
# screen with the report preview on it.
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
mkdir -p "$OUT/scale-2-1280x800"
QT_SCALE_FACTOR=2 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
    "$BUILD/tests/dravent_screenshots" "$OUT/scale-2-1280x800"
DRAVENT_SCREENSHOTS="$OUT/scale-2-1280x800/wizard" QT_SCALE_FACTOR=2 QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x800x24" \
    "$BUILD/tests/dravent_gui_tests" --gtest_filter='*Screenshots*' >/dev/null
scripts/report-pages.sh "$OUT"
echo "Pictures in $OUT"
