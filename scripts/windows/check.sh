#!/usr/bin/env bash
# Checks the Windows build (build.sh) under Wine, in a private Wine prefix:
#   - the core and command-line test programs built for Windows pass;
#   - dravent-cli.exe gives the Linux program's JSON results and saves byte-identical files
#     (a file name beyond the ANSI code page included);
# and where the desktop program was built (Qt for Windows present):
#   - dravent.exe starts under Xvfb, opens an example given on its command line and shows its
#     window titled Dravent (screenshot in build-windows/checks/dravent-under-wine.png);
#   - dravent-cli.exe report writes the example's PDF with the Linux program's page count;
#   - the settings land in HKCU\Software\ORVENTA\ODV\SETUP;
#   - the installer installs silently for all users and for the current user, registers
#     .ODVProj and its uninstaller removes what it installed, keeping the user's files and
#     settings.
# The Linux program for the comparisons: DRAVENT_LINUX_CLI, else build/src/cli/dravent-cli,
# else one built here (the core and command line only; the page count is then not compared).
# Ends with "N passed, N failed"; exits 1 when a check failed.
set -uo pipefail
source "$(dirname "$0")/common.sh"
cd "$DRAVENT_SOURCE_DIR"
BUILD=${BUILD_DIR:-build-windows}
DIST=$BUILD/dist
OUT=$BUILD/checks
rm -rf "$OUT" && mkdir -p "$OUT"

export WINEPREFIX=${DRAVENT_WINEPREFIX:-$(realpath "$BUILD")/wineprefix}
export WINEDEBUG=-all
export LC_ALL=C.UTF-8 # Wine passes the arguments on in the locale's character set
export WINEDLLOVERRIDES="mscoree,mshtml=" # no Mono or Gecko installer dialogs
export WINEPATH="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)");/usr/$DRAVENT_WINDOWS_TRIPLE/lib;$DRAVENT_WINDOWS_QT/bin"
PASSED=0
FAILED=0
pass() { PASSED=$((PASSED + 1)); echo "PASS: $*"; }
fail() { FAILED=$((FAILED + 1)); echo "FAIL: $*"; }
check() { # description, command...
    local What=$1
    shift
    if "$@"; then pass "$What"; else fail "$What"; fi
}
finish() {
    wineserver -k 2>/dev/null
    [[ -n "${XVFB_PID:-}" ]] && kill "$XVFB_PID" 2>/dev/null
    echo "windows: $PASSED passed, $FAILED failed"
    ((FAILED == 0))
    exit $?
}

[[ -x "$DIST/dravent-cli.exe" ]] || { fail "no $DIST/dravent-cli.exe: run scripts/windows/build.sh"; finish; }
# One X display for all of it: Wine's desktop process starts with the first program and keeps
# the display it found.
wineserver -k 2>/dev/null
Display=:$((90 + RANDOM % 400))
Xvfb "$Display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
export DISPLAY=$Display
sleep 2
wineboot -i >/dev/null 2>&1

echo "== the core and command-line test programs"
for T in dravent_core_tests dravent_cli_tests; do
    check "$T.exe" wine "$BUILD/tests/$T.exe" --gtest_brief=1
done

echo "== the command line against the Linux program"
LINUX_CLI=${DRAVENT_LINUX_CLI:-}
if [[ -z "$LINUX_CLI" && -x build/src/cli/dravent-cli ]]; then
    LINUX_CLI=build/src/cli/dravent-cli
fi
if [[ -z "$LINUX_CLI" ]]; then
    cmake -S . -B "$BUILD/linux-cli" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DDRAVENT_BUILD_GUI=OFF -DDRAVENT_BUILD_BENCH=OFF -DDRAVENT_BUILD_TESTS=OFF >/dev/null &&
        cmake --build "$BUILD/linux-cli" --parallel "$DRAVENT_WINDOWS_JOBS" --target dravent-cli >/dev/null
    LINUX_CLI=$BUILD/linux-cli/src/cli/dravent-cli
fi
WIN_CLI=(wine "$DIST/dravent-cli.exe")
for Example in examples/*.ODVProj; do
    Name=$(basename "$Example" .ODVProj)
    "$LINUX_CLI" results "$Example" --json >"$OUT/$Name.linux.json"
    "${WIN_CLI[@]}" results "$Example" --json >"$OUT/$Name.windows.json"
    check "results --json of $Name: the Linux JSON" cmp "$OUT/$Name.linux.json" "$OUT/$Name.windows.json"
    "$LINUX_CLI" save "$Example" "$OUT/$Name.linux.ODVProj"
    "${WIN_CLI[@]}" save "$Example" "$OUT/$Name.windows.ODVProj"
    check "save of $Name: byte-identical" cmp "$OUT/$Name.linux.ODVProj" "$OUT/$Name.windows.ODVProj"
done
# A name no ANSI code page holds, saved and read again.
Wide="$OUT/Kühlturm Süd 冷却塔.ODVProj"
"${WIN_CLI[@]}" save examples/central-plant.ODVProj "$Wide"
"${WIN_CLI[@]}" results "$Wide" --json >"$OUT/wide-name.windows.json"
check "save and results under the name $(basename "$Wide")" \
    bash -c 'cmp -s "$0" "$1" && cmp -s "$2" "$3"' "$Wide" "$OUT/central-plant.linux.ODVProj" \
    "$OUT/wide-name.windows.json" "$OUT/central-plant.linux.json"
"${WIN_CLI[@]}" check "$OUT/missing.ODVProj" >/dev/null 2>"$OUT/missing.err"
Code=$?
check "a missing file: FILE ERROR ! and exit code 1" \
    bash -c '[[ $0 == 1 ]] && head -n1 "$1" | grep -qx "FILE ERROR !"' "$Code" "$OUT/missing.err"

if [[ ! -x "$DIST/dravent.exe" ]]; then
    echo
    echo "NOTICE: the desktop program for Windows was not built (no Qt for Windows): its checks"
    echo "NOTICE: and the installer's are skipped. scripts/windows/libs.sh prepares Qt."
    finish
fi

echo "== the Windows parts of the desktop program"
check "dravent_windows_tests.exe (Credential Manager, Simple MAPI, SVG writer)" \
    env QT_PLUGIN_PATH="$(winepath -w "$DRAVENT_WINDOWS_QT/plugins")" \
    wine "$BUILD/tests/dravent_windows_tests.exe" --gtest_brief=1

echo "== the report"
"${WIN_CLI[@]}" report examples/central-plant.ODVProj --format pdf --out "$OUT/report.windows.pdf" >/dev/null
WinPages=$(pdfinfo "$OUT/report.windows.pdf" 2>/dev/null | sed -n 's/^Pages: *//p')
if "$LINUX_CLI" report examples/central-plant.ODVProj --format pdf --out "$OUT/report.linux.pdf" >/dev/null 2>&1; then
    LinuxPages=$(pdfinfo "$OUT/report.linux.pdf" | sed -n 's/^Pages: *//p')
    check "report PDF: $WinPages pages, as on Linux ($LinuxPages)" test "${WinPages:-0}" = "$LinuxPages"
else
    check "report PDF written ($WinPages pages; no Linux report program to compare)" test "${WinPages:-0}" -gt 0
fi

echo "== the desktop program under Xvfb"
# The update question of a first run was answered before (a new Wine prefix is a first run).
wine reg add 'HKCU\Software\ORVENTA\ODV\SETUP\PROGRAM' /v OV2009_01 /d 0 /f >/dev/null 2>&1
wine "$DIST/dravent.exe" "$(winepath -w examples/central-plant.ODVProj)" >"$OUT/dravent.log" 2>&1 &
APP_PID=$!
Title=
for _ in $(seq 120); do
    sleep 1
    Title=$(xwininfo -root -tree 2>/dev/null | grep -o '"[^"]*central-plant.ODVProj[^"]*"' | head -n1)
    [[ -n "$Title" ]] && break
done
sleep 5 # let it paint
import -window root "$OUT/dravent-under-wine.png" 2>/dev/null
check "dravent.exe shows its window $Title" bash -c '[[ $0 == *Dravent*central-plant* ]]' "$Title"
# Closed as a user closes it, so that it keeps its settings.
wine taskkill /IM dravent.exe >/dev/null 2>&1
for _ in $(seq 20); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 1; done
kill "$APP_PID" 2>/dev/null
wine reg query 'HKCU\Software\ORVENTA\ODV\SETUP' /s >"$OUT/settings.txt" 2>&1
check "settings in HKCU\\Software\\ORVENTA\\ODV\\SETUP" grep -qi 'ORVENTA\\ODV\\SETUP\\' "$OUT/settings.txt"

echo "== the installer"
Setup=$(ls "$BUILD"/dravent-setup-*.exe 2>/dev/null | head -n1)
if [[ -z "$Setup" ]]; then
    fail "no installer in $BUILD"
    finish
fi
echo "installer: $Setup ($(du -h "$Setup" | cut -f1))"
# Wine runs everything as an administrator: the default is the install for all users.
ProgramFiles=$(winepath -u 'C:\Program Files\Dravent')
wine "$Setup" /S
check "installed for all users in Program Files" test -f "$ProgramFiles/dravent.exe"
wine reg query 'HKCR\.ODVProj' >"$OUT/association.txt" 2>&1
check ".ODVProj registered (HKCR\\.ODVProj)" grep -q 'Dravent.Project' "$OUT/association.txt"
wine reg query 'HKCR\Dravent.Project\shell\open\command' >>"$OUT/association.txt" 2>&1
check ".ODVProj opens with dravent.exe" grep -qi 'dravent.exe' "$OUT/association.txt"
StartMenu=$(winepath -u 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs')
check "Start menu entry" test -f "$StartMenu/Dravent.lnk"
echo "notes" >"$ProgramFiles/my-notes.txt" # a file of the user's
wine reg add 'HKCU\Software\ORVENTA\ODV\SETUP\Check' /v Kept /d yes /f >/dev/null 2>&1
wine "$ProgramFiles/uninstall.exe" /S
for _ in $(seq 60); do [[ -f "$ProgramFiles/dravent.exe" ]] || break; sleep 1; done
sleep 2
check "uninstalled: only the user's file is left" \
    bash -c '[[ "$(cd "$0" && find . -mindepth 1)" == "./my-notes.txt" ]]' "$ProgramFiles"
check "uninstalled: association and Start menu entry removed" \
    bash -c '! wine reg query "HKCR\\.ODVProj" >/dev/null 2>&1 && [[ ! -e "$0/Dravent.lnk" ]]' "$StartMenu"
check "uninstalled: the user's settings kept" \
    bash -c 'wine reg query "HKCU\\Software\\ORVENTA\\ODV\\SETUP\\Check" /v Kept >/dev/null 2>&1'
rm -rf "$ProgramFiles"
# For this user only.
UserPrograms=$(winepath -u "$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')\\Programs\\Dravent")
wine "$Setup" /S /CURRENTUSER
check "installed for this user in %LOCALAPPDATA%\\Programs" test -f "$UserPrograms/dravent.exe"
check ".ODVProj registered for this user (HKCU\\Software\\Classes)" \
    bash -c 'wine reg query "HKCU\\Software\\Classes\\.ODVProj" 2>/dev/null | grep -q Dravent.Project'
wine "$UserPrograms/uninstall.exe" /S /CURRENTUSER
for _ in $(seq 60); do [[ -e "$UserPrograms" ]] || break; sleep 1; done
check "uninstalled for this user" test ! -e "$UserPrograms"
finish
