#!/usr/bin/env bash
# Builds, once, the libraries the Windows program links, into a cache folder outside the
# checkout (DRAVENT_WINDOWS_CACHE, default ~/.cache/dravent-windows), from Debian's own source
# packages: giflib, expat, libxlsxwriter with the minizip it carries (zip and unzip), and
# GoogleTest (from libgtest-dev). zlib is Debian's cross-built libz-mingw-w64-dev. All static,
# so that the programs need no DLLs beyond Qt's and the compiler's runtime.
#
# Qt for Windows: the prepared archive (qt6.4.2-mingw-w64.tar.xz in shared/windows beside the
# checkout, or DRAVENT_WINDOWS_QT_ARCHIVE) is unpacked; without it Qt is built here with
# build-qt.sh and build-imageformats.sh (one to two hours on two cores). --no-qt-build skips
# that build (the desktop program is then not made; the core and command line are).
set -euo pipefail
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/deps.sh"

BUILD_QT=1
for Arg in "$@"; do
    case "$Arg" in
    --no-qt-build) BUILD_QT=0 ;;
    *) echo "usage: $0 [--no-qt-build]" >&2; exit 2 ;;
    esac
done

dravent_windows_install_deps

SRC=$DRAVENT_WINDOWS_CACHE/sources
WORK=$DRAVENT_WINDOWS_CACHE/work
PREFIX=$DRAVENT_WINDOWS_LIBS
mkdir -p "$SRC" "$WORK" "$PREFIX/include" "$PREFIX/lib/pkgconfig"
CC=x86_64-w64-mingw32-gcc-posix
AR=x86_64-w64-mingw32-ar
CFLAGS=(-O2 -DNDEBUG)

# The original tarball of a Debian source package (the Debian part is not needed).
fetch_orig() {
    local Package=$1 Pattern=$2
    if ! compgen -G "$SRC/$Pattern" >/dev/null; then
        (cd "$SRC" && apt-get source --download-only "$Package" >&2) ||
            compgen -G "$SRC/$Pattern" >/dev/null ||
            { echo "cannot fetch the source of $Package" >&2; exit 1; }
    fi
    compgen -G "$SRC/$Pattern" | head -n1
}

unpack() { # tarball -> fresh folder under WORK, echoes its path
    local Tarball=$1 Name=$2
    rm -rf "${WORK:?}/$Name" && mkdir -p "$WORK/$Name"
    tar -xf "$Tarball" -C "$WORK/$Name" --strip-components=1
    echo "$WORK/$Name"
}

compile_archive() { # library name, source folder, sources...
    local Name=$1 Dir=$2
    shift 2
    local Objects=()
    for Source in "$@"; do
        $CC "${CFLAGS[@]}" "${EXTRA_CFLAGS[@]}" -c "$Dir/$Source" -o "$Dir/${Source//\//_}.o"
        Objects+=("$Dir/${Source//\//_}.o")
    done
    rm -f "$PREFIX/lib/lib$Name.a"
    $AR rcs "$PREFIX/lib/lib$Name.a" "${Objects[@]}"
}

if [[ ! -f "$PREFIX/lib/libgif.a" ]]; then
    echo "== giflib"
    D=$(unpack "$(fetch_orig giflib 'giflib_*.orig.tar.gz')" giflib)
    EXTRA_CFLAGS=()
    compile_archive gif "$D" dgif_lib.c egif_lib.c gifalloc.c gif_err.c gif_font.c gif_hash.c \
        openbsd-reallocarray.c quantize.c
    cp "$D/gif_lib.h" "$PREFIX/include/"
fi

if [[ ! -f "$PREFIX/lib/libexpat.a" ]]; then
    echo "== expat"
    D=$(unpack "$(fetch_orig expat 'expat_*.orig.tar.*')" expat)
    cmake -S "$D/expat" -B "$D/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$DRAVENT_SOURCE_DIR/scripts/windows/mingw-w64.cmake" \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF \
        -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF \
        -DEXPAT_BUILD_FUZZERS=OFF -DEXPAT_MSVC_STATIC_CRT=OFF >/dev/null
    cmake --build "$D/build" --parallel "$DRAVENT_WINDOWS_JOBS"
    cmake --install "$D/build" >/dev/null
fi

if [[ ! -f "$PREFIX/lib/libxlsxwriter.a" ]]; then
    echo "== libxlsxwriter and its minizip"
    D=$(unpack "$(fetch_orig libxlsxwriter 'libxlsxwriter_*.orig.tar.gz')" libxlsxwriter)
    Z=$D/third_party/minizip
    # minizip: zip and unzip over the C library's files and Windows' wide-character files.
    EXTRA_CFLAGS=(-DNOCRYPT -DNOUNCRYPT)
    compile_archive minizip "$Z" ioapi.c zip.c unzip.c iowin32.c
    mkdir -p "$PREFIX/include/minizip"
    cp "$Z"/{ioapi.h,zip.h,unzip.h,iowin32.h,crypt.h} "$PREFIX/include/minizip/"
    cat >"$PREFIX/lib/pkgconfig/minizip.pc" <<PC
prefix=$PREFIX
Name: minizip
Description: zip and unzip (carried by libxlsxwriter's source)
Version: 1.2.11
Cflags: -I\${prefix}/include/minizip -I\${prefix}/include
Libs: -L\${prefix}/lib -lminizip -L/usr/$DRAVENT_WINDOWS_TRIPLE/lib -l:libz.a
PC
    EXTRA_CFLAGS=(-DUSE_SYSTEM_MINIZIP -DNOCRYPT -I"$D/include" -I"$PREFIX/include")
    Sources=()
    for F in "$D"/src/*.c; do Sources+=("src/$(basename "$F")"); done
    compile_archive xlsxwriter "$D" "${Sources[@]}" third_party/tmpfileplus/tmpfileplus.c \
        third_party/md5/md5.c
    cp -r "$D/include/xlsxwriter" "$D/include/xlsxwriter.h" "$PREFIX/include/"
    cat >"$PREFIX/lib/pkgconfig/xlsxwriter.pc" <<PC
prefix=$PREFIX
Name: xlsxwriter
Description: writes .xlsx workbooks
Version: 1.1.4
Requires: minizip
Cflags: -I\${prefix}/include
Libs: -L\${prefix}/lib -lxlsxwriter
PC
fi

if [[ ! -f "$PREFIX/lib/libgtest.a" ]]; then
    echo "== GoogleTest"
    rm -rf "$WORK/googletest"
    cmake -S /usr/src/googletest -B "$WORK/googletest" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$DRAVENT_SOURCE_DIR/scripts/windows/mingw-w64.cmake" \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" -DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=ON >/dev/null
    cmake --build "$WORK/googletest" --parallel "$DRAVENT_WINDOWS_JOBS"
    cmake --install "$WORK/googletest" >/dev/null
fi

# Qt for Windows.
if dravent_windows_has_qt; then
    echo "Qt for Windows: $DRAVENT_WINDOWS_QT"
elif Archive=$(dravent_windows_qt_archive); then
    echo "== Qt for Windows from $Archive"
    rm -rf "$DRAVENT_WINDOWS_QT.unpack" && mkdir -p "$DRAVENT_WINDOWS_QT.unpack"
    tar -xJf "$Archive" -C "$DRAVENT_WINDOWS_QT.unpack"
    rm -rf "$DRAVENT_WINDOWS_QT"
    mv "$DRAVENT_WINDOWS_QT.unpack/qt6-mingw" "$DRAVENT_WINDOWS_QT"
    rmdir "$DRAVENT_WINDOWS_QT.unpack"
elif ((BUILD_QT)); then
    echo "== Qt for Windows: building it from Debian's source packages (one to two hours)"
    PREFIX=$DRAVENT_WINDOWS_QT WORK=$WORK/qt JOBS=$DRAVENT_WINDOWS_JOBS \
        bash "$DRAVENT_SOURCE_DIR/scripts/windows/build-qt.sh"
    PREFIX=$DRAVENT_WINDOWS_QT WORK=$WORK/qt JOBS=$DRAVENT_WINDOWS_JOBS \
        bash "$DRAVENT_SOURCE_DIR/scripts/windows/build-imageformats.sh"
else
    echo "NOTICE: no Qt for Windows (no archive, and --no-qt-build): only the core and the command line are built"
fi
echo "Windows libraries ready in $DRAVENT_WINDOWS_CACHE"
