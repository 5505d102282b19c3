#!/usr/bin/env bash
# Longer random-input runs over the desktop program's windows (offscreen):
#   scripts/monkey.sh SEEDS MINUTES
# runs SEEDS seeds one after the other, MINUTES minutes in all (an equal share each; a seed
# sends events until its share is used up). The seeds start at FIRST_SEED (default: a random
# number, printed). BUILD_DIR names the build (default: build; the monkey is built there if
# needed). Prints each failing seed with its last events; exits 1 when any seed failed.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $# -ne 2 ]]; then
    echo "usage: scripts/monkey.sh SEEDS MINUTES" >&2
    exit 2
fi
SEEDS=$1
MINUTES=$2
BUILD=${BUILD_DIR:-build}
FIRST=${FIRST_SEED:-$(( (RANDOM << 15 | RANDOM) % 1000000 ))}
if [[ ! -d "$BUILD" ]]; then
    cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$BUILD" --parallel 2 --target dravent_monkey dravent-cli
export QT_QPA_PLATFORM=offscreen
SHARE=$(awk -v m="$MINUTES" -v s="$SEEDS" 'BEGIN { printf "%d", m * 60 / s }')
echo "monkey: seeds $FIRST..$((FIRST + SEEDS - 1)), ${SHARE}s each"
FAILED=()
for (( SEED = FIRST; SEED < FIRST + SEEDS; SEED++ )); do
    if ! "$BUILD/tests/dravent_monkey" "$SEED" 100000000 --seconds "$SHARE"; then
        FAILED+=("$SEED")
    fi
done
if (( ${#FAILED[@]} )); then
    echo "monkey: failing seeds: ${FAILED[*]}" >&2
    exit 1
fi
echo "monkey: all $SEEDS seeds passed"
