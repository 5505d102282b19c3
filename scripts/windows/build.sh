#!/usr/bin/env bash
# Builds the Windows programs into build-windows/ (after libs.sh): dravent.exe (when Qt for
# Windows is there), dravent-cli.exe and the test programs; then build-windows/dist/ (the
# programs with the DLLs and Qt plugins they need, the help pages, examples and grid factor
# tables beside them) and the installer build-windows/dravent-setup-<version>.exe (NSIS).
#   BUILD_DIR=...       another build folder
#   --core-only         only the core, the command line and their tests (no Qt needed)
set -euo pipefail
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/deps.sh"
cd "$DRAVENT_SOURCE_DIR"

CORE_ONLY=0
for Arg in "$@"; do
    case "$Arg" in
    --core-only) CORE_ONLY=1 ;;
    *) echo "usage: $0 [--core-only]" >&2; exit 2 ;;
    esac
done
dravent_windows_install_deps
[[ -f "$DRAVENT_WINDOWS_LIBS/lib/libxlsxwriter.a" ]] ||
    { echo "The Windows libraries are missing: run scripts/windows/libs.sh first." >&2; exit 1; }

BUILD=${BUILD_DIR:-build-windows}
VERSION=$(sed -n 's/^project(Dravent VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
export PKG_CONFIG_LIBDIR=$DRAVENT_WINDOWS_LIBS/lib/pkgconfig
OWN_TOOLCHAIN=$DRAVENT_SOURCE_DIR/scripts/windows/mingw-w64.cmake
# Optimised as the Linux build is (-O2; CMake's -O3 takes longer to compile for nothing the
# program needs).
CONFIGURE=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DDRAVENT_BUILD_BENCH=OFF
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG"
    -DDRAVENT_WINDOWS_LIBS="$DRAVENT_WINDOWS_LIBS"
    -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST)
if command -v ccache >/dev/null; then
    CONFIGURE+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
TARGETS=(dravent-cli dravent_core_tests dravent_cli_tests)
if ((CORE_ONLY == 0)) && dravent_windows_has_qt; then
    GUI=1
    CONFIGURE+=(-DCMAKE_TOOLCHAIN_FILE="$DRAVENT_WINDOWS_QT/lib/cmake/Qt6/qt.toolchain.cmake"
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$OWN_TOOLCHAIN"
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
        -DDRAVENT_BUILD_GUI=ON)
    TARGETS+=(dravent dravent_windows_tests)
else
    GUI=0
    ((CORE_ONLY)) || echo "NOTICE: no Qt for Windows in $DRAVENT_WINDOWS_QT: building only the core and the command line (run libs.sh)"
    CONFIGURE+=(-DCMAKE_TOOLCHAIN_FILE="$OWN_TOOLCHAIN" -DDRAVENT_BUILD_GUI=OFF)
fi
cmake -S . -B "$BUILD" "${CONFIGURE[@]}"
cmake --build "$BUILD" --parallel "$DRAVENT_WINDOWS_JOBS" --target "${TARGETS[@]}"

# ---- dist/: the programs and everything they need beside them ----------------------------
DIST=$BUILD/dist
rm -rf "$DIST" && mkdir -p "$DIST"
cp "$BUILD/src/cli/dravent-cli.exe" "$DIST/"
((GUI)) && cp "$BUILD/src/gui/dravent.exe" "$DIST/"
if ((GUI)); then
    QT=$DRAVENT_WINDOWS_QT
    # qoffscreen: the command line draws reports and charts without a window.
    for Plugin in platforms/qwindows.dll platforms/qoffscreen.dll styles/qwindowsvistastyle.dll \
        tls/qschannelbackend.dll tls/qcertonlybackend.dll; do
        [[ -f "$QT/plugins/$Plugin" ]] || continue
        mkdir -p "$DIST/$(dirname "$Plugin")"
        cp "$QT/plugins/$Plugin" "$DIST/$Plugin"
    done
    mkdir -p "$DIST/imageformats"
    cp "$QT"/plugins/imageformats/*.dll "$DIST/imageformats/"
    printf '[Paths]\nPlugins = .\n' >"$DIST/qt.conf"
fi
# The DLLs the programs and plugins import, found among Qt's and the compiler's, recursively.
SEARCH=("$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
    "/usr/$DRAVENT_WINDOWS_TRIPLE/lib")
((GUI)) && SEARCH=("$DRAVENT_WINDOWS_QT/bin" "${SEARCH[@]}")
declare -A Seen=()
mapfile -t Pending < <(find "$DIST" -name '*.exe' -o -name '*.dll')
while ((${#Pending[@]})); do
    File=${Pending[0]}
    Pending=("${Pending[@]:1}")
    while read -r Dll; do
        Key=${Dll,,}
        [[ -n "${Seen[$Key]:-}" ]] && continue
        Seen[$Key]=1
        for Dir in "${SEARCH[@]}"; do
            if [[ -f "$Dir/$Dll" ]]; then
                cp "$Dir/$Dll" "$DIST/"
                Pending+=("$DIST/$Dll")
                break
            fi
        done
    done < <(x86_64-w64-mingw32-objdump -p "$File" | sed -n 's/^\s*DLL Name: //p')
done
# The data folders beside the programs.
cp -r help "$DIST/help"
cp -r examples "$DIST/examples"
cp -r data/grid-factors "$DIST/grid-factors"
cp "$BUILD/windows/dravent.ico" "$DIST/" 2>/dev/null || true
echo "Windows programs in $DIST"

# ---- the installer ----------------------------------------------------------------------------
if ((GUI)); then
    # The installer's lists: every file of dist/ to install, and to remove again (folders
    # deepest first, each removed only when empty).
    mkdir -p "$BUILD/windows"
    (
        cd "$DIST"
        find . -type d | sed 's|^\./||' | grep -v '^\.$' | sort | while read -r Dir; do
            printf 'CreateDirectory "$INSTDIR\\%s"\n' "${Dir//\//\\}"
        done
        find . -type f | sed 's|^\./||' | sort | while read -r F; do
            printf 'File "/oname=%s" "%s"\n' "${F//\//\\}" "$(realpath "$F")"
        done
    ) >"$BUILD/windows/install-files.nsh"
    (
        cd "$DIST"
        find . -type f | sed 's|^\./||' | sort | while read -r F; do
            printf 'Delete "$INSTDIR\\%s"\n' "${F//\//\\}"
        done
        find . -mindepth 1 -type d | sed 's|^\./||' | sort -r | while read -r Dir; do
            printf 'RMDir "$INSTDIR\\%s"\n' "${Dir//\//\\}"
        done
    ) >"$BUILD/windows/uninstall-files.nsh"
    makensis -V2 -DVERSION="$VERSION" -DDIST="$(realpath "$DIST")" -DLISTS="$(realpath "$BUILD/windows")" \
        -DOUTFILE="$(realpath "$BUILD")/dravent-setup-$VERSION.exe" \
        scripts/windows/installer.nsi
    echo "Installer: $BUILD/dravent-setup-$VERSION.exe ($(du -h "$BUILD/dravent-setup-$VERSION.exe" | cut -f1))"
fi
