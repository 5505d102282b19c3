#!/usr/bin/env bash
# Checks of the Debian package: PackageTest.sh CHECK BUILD_DIR WORK_DIR
#   deb       builds the package with cpack, checks its file list, unpacks it to WORK_DIR/root
#   desktop   desktop-file-validate on the unpacked .desktop file
#   metainfo  appstreamcli validate --no-net on the unpacked metainfo file
#   mime      the unpacked MIME entry maps *.ODVProj and *.ODV in any letter case
# Exit code 77 marks a check skipped because its tool is not installed.
set -euo pipefail
CHECK=$1
BUILD=$2
WORK=$3
APP=com.orventa.Dravent
ROOT=$WORK/root

need() {
    if ! command -v "$1" >/dev/null; then
        echo "SKIPPED: $1 is not installed (Debian package $2)"
        exit 77
    fi
}
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

case $CHECK in
deb)
    need cpack cmake
    need dpkg-deb dpkg
    need dpkg-shlibdeps dpkg-dev
    rm -rf "$WORK"
    mkdir -p "$WORK"
    cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK" >"$WORK/cpack.log" 2>&1 ||
        { cat "$WORK/cpack.log"; fail "cpack -G DEB"; }
    shopt -s nullglob
    DEBS=("$WORK"/dravent_*.deb)
    ((${#DEBS[@]} == 1)) || fail "expected one dravent_*.deb in $WORK, found ${#DEBS[@]}"
    DEB=${DEBS[0]}
    LIST=$(dpkg-deb -c "$DEB" | awk '{print $NF}')
    EXPECTED=(
        ./usr/bin/dravent
        ./usr/bin/dravent-cli
        ./usr/share/applications/$APP.desktop
        ./usr/share/metainfo/$APP.metainfo.xml
        ./usr/share/mime/packages/dravent.xml
        ./usr/share/icons/hicolor/scalable/apps/$APP.svg
        ./usr/share/icons/hicolor/scalable/mimetypes/application-x-dravent-project.svg
        ./usr/share/dravent/help/HLP_CONTENTS.html
        ./usr/share/dravent/grid-factors/us-egrid-subregions.csv
        ./usr/share/dravent/grid-factors/countries.csv
        ./usr/share/dravent/grid-factors/README.md
    )
    for SIZE in 16 22 24 32 48 64 128 256; do
        EXPECTED+=("./usr/share/icons/hicolor/${SIZE}x${SIZE}/apps/$APP.png")
    done
    for F in "${EXPECTED[@]}"; do
        grep -qxF "$F" <<<"$LIST" || fail "$F is not in the package"
    done
    DEPENDS=$(dpkg-deb -f "$DEB" Depends)
    grep -q xdg-utils <<<"$DEPENDS" || fail "the package does not depend on xdg-utils: $DEPENDS"
    grep -q libqt6widgets6 <<<"$DEPENDS" || fail "no Qt dependency found: $DEPENDS"
    dpkg-deb -x "$DEB" "$ROOT"
    # The PNG icons are square pictures of their size.
    for SIZE in 16 256; do
        PNG=$ROOT/usr/share/icons/hicolor/${SIZE}x${SIZE}/apps/$APP.png
        HEAD=$(od -An -tx1 -j16 -N8 "$PNG" | tr -d ' \n')
        [[ $HEAD == $(printf '%08x%08x' "$SIZE" "$SIZE") ]] || fail "$PNG is not ${SIZE}x${SIZE}"
    done
    echo "OK: $(basename "$DEB") holds ${#EXPECTED[@]} checked files"
    ;;
desktop)
    need desktop-file-validate desktop-file-utils
    desktop-file-validate "$ROOT/usr/share/applications/$APP.desktop"
    grep -qx 'Exec=dravent %f' "$ROOT/usr/share/applications/$APP.desktop" || fail "Exec line"
    grep -qx 'MimeType=application/x-dravent-project;' "$ROOT/usr/share/applications/$APP.desktop" ||
        fail "MimeType line"
    echo "OK: desktop file valid"
    ;;
metainfo)
    need appstreamcli appstream
    appstreamcli validate --no-net "$ROOT/usr/share/metainfo/$APP.metainfo.xml"
    ;;
mime)
    need update-mime-database shared-mime-info
    MIME=$WORK/mime
    rm -rf "$MIME"
    mkdir -p "$MIME/packages"
    cp "$ROOT/usr/share/mime/packages/dravent.xml" "$MIME/packages/"
    update-mime-database "$MIME"
    # Case-insensitive globs are stored in lower case without the "cs" flag.
    for GLOB in '*.odvproj' '*.odv'; do
        grep -E "^[0-9]+:application/x-dravent-project:\\$GLOB(:|\$)" "$MIME/globs2" |
            grep -vq ':cs' || fail "no case-insensitive glob $GLOB in globs2"
    done
    echo "OK: MIME globs"
    ;;
*)
    fail "unknown check $CHECK"
    ;;
esac
