#!/usr/bin/env bash
# Renders pages 1, 2 and 3 of the example project's energy savings report to PNG files in DIR
# (report-page-1.png .. report-page-3.png): the summary page, the first System Data page and
# the first chart page. Uses the command-line program of the build (BUILD_DIR, default build)
# and pdftoppm; builds dravent-cli when it is missing.
set -euo pipefail
if [[ $# -ne 1 ]]; then
    echo "usage: $0 DIR" >&2
    exit 2
fi
ROOT=$(cd "$(dirname "$0")/.." && pwd)
OUT=$1
BUILD=${BUILD_DIR:-$ROOT/build}
CLI=$BUILD/src/cli/dravent-cli
if [[ ! -x "$CLI" ]]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$BUILD" --parallel 2 --target dravent-cli
fi
command -v pdftoppm >/dev/null || { echo "pdftoppm (poppler-utils) is needed" >&2; exit 1; }
mkdir -p "$OUT"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} \
    "$CLI" report "$ROOT/examples/central-plant.ODVProj" --format pdf --out "$WORK/report.pdf"
for page in 1 2 3; do
    pdftoppm -r 110 -png -singlefile -f "$page" -l "$page" "$WORK/report.pdf" \
        "$OUT/report-page-$page"
done
ls "$OUT"/report-page-*.png
