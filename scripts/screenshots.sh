#!/bin/sh
# Writes pictures of the desktop program's windows (every wizard step of both examples, every
# graph page) under a virtual X display, at 100 % and 200 % scaling, into build/screenshots.
# Usage: scripts/screenshots.sh [build folder]
set -eu
BUILD=${1:-build}
cmake --build "$BUILD" --target dravent_gui_tests
OUT="$BUILD/screenshots"
for SCALE in 1 2; do
    DRAVENT_SCREENSHOTS="$OUT/scale$SCALE" QT_SCALE_FACTOR=$SCALE QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 2560x1600x24" \
        "$BUILD/tests/dravent_gui_tests" --gtest_filter='*Screenshots*'
done
echo "Pictures in $OUT"
