#!/usr/bin/env bash
# Installs the Debian packages the Windows build and its checks need: the mingw-w64 compiler,
# zlib for it, Wine, NSIS, Wine's headers (the tablet header Qt's windows plugin wants when Qt
# is built here), Debian's host Qt tools, and a deb-src entry so that the libraries' Debian
# source packages can be fetched. Sourced by the other scripts; run alone it installs.
DRAVENT_WINDOWS_PACKAGES=(
    cmake ninja-build pkg-config dpkg-dev xz-utils
    g++-mingw-w64-x86-64-posix libz-mingw-w64-dev
    wine wine64 nsis libwine-dev
    qt6-base-dev qt6-base-dev-tools libgtest-dev
    xvfb xauth x11-utils imagemagick librsvg2-bin poppler-utils
)

# A deb-src entry for the archive the machine's deb lines use.
dravent_windows_add_sources() {
    if grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        return 0
    fi
    local Uri=http://deb.debian.org/debian
    local Found
    Found=$(grep -rhs '^URIs:' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n1 | awk '{print $2}')
    [[ -n "$Found" ]] && Uri=$Found
    cat >/etc/apt/sources.list.d/dravent-windows-src.sources <<SRC
Types: deb-src
URIs: $Uri
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
    DRAVENT_WINDOWS_SOURCES_ADDED=1
}

dravent_windows_install_deps() {
    dravent_windows_add_sources
    local Missing=()
    for Pkg in "${DRAVENT_WINDOWS_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$Pkg" 2>/dev/null | grep -q "install ok installed" ||
            Missing+=("$Pkg")
    done
    if ((${#Missing[@]})) || [[ "${DRAVENT_WINDOWS_SOURCES_ADDED:-0}" == 1 ]]; then
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
    fi
    if ((${#Missing[@]})); then
        echo "Installing: ${Missing[*]}"
        apt-get install -y -qq --no-install-recommends "${Missing[@]}"
    fi
}

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
    set -euo pipefail
    dravent_windows_install_deps
fi
