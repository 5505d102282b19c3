# Shared by the Windows scripts: where things are. Sourced, not run.
DRAVENT_SOURCE_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
DRAVENT_WINDOWS_CACHE=${DRAVENT_WINDOWS_CACHE:-$HOME/.cache/dravent-windows}
# The small libraries (static) and Qt, built or unpacked once, outside the checkout.
DRAVENT_WINDOWS_LIBS=${DRAVENT_WINDOWS_LIBS:-$DRAVENT_WINDOWS_CACHE/libs}
DRAVENT_WINDOWS_QT=${DRAVENT_WINDOWS_QT:-$DRAVENT_WINDOWS_CACHE/qt6-mingw}
DRAVENT_WINDOWS_TRIPLE=x86_64-w64-mingw32
DRAVENT_WINDOWS_JOBS=${JOBS:-2}
export DRAVENT_WINDOWS_CACHE DRAVENT_WINDOWS_LIBS DRAVENT_WINDOWS_QT

# The prepared Qt for Windows, made by build-qt.sh's recipe, looked for beside the checkout.
dravent_windows_qt_archive() {
    local Candidate
    for Candidate in "${DRAVENT_WINDOWS_QT_ARCHIVE:-}" \
        "$DRAVENT_SOURCE_DIR/../shared/windows/qt6.4.2-mingw-w64.tar.xz" \
        /work/shared/windows/qt6.4.2-mingw-w64.tar.xz; do
        if [[ -n "$Candidate" && -f "$Candidate" ]]; then
            echo "$Candidate"
            return 0
        fi
    done
    return 1
}

dravent_windows_has_qt() {
    [[ -f "$DRAVENT_WINDOWS_QT/lib/cmake/Qt6/qt.toolchain.cmake" &&
        -f "$DRAVENT_WINDOWS_QT/bin/Qt6Widgets.dll" ]]
}

# The mingw runtime DLLs a program built here needs beside it.
dravent_windows_runtime_dlls() {
    local Gcc
    Gcc=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
    echo "$Gcc/libstdc++-6.dll" "$Gcc/libgcc_s_seh-1.dll" \
        "/usr/$DRAVENT_WINDOWS_TRIPLE/lib/libwinpthread-1.dll"
}
