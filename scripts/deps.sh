# Debian packages the project builds and tests with; sourced by run.sh and test.sh.
DRAVENT_PACKAGES=(
    cmake ninja-build g++ pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-svg-dev qtkeychain-qt6-dev libgif-dev
    fonts-liberation2 xvfb xauth poppler-utils xdg-utils
    desktop-file-utils appstream shared-mime-info dpkg-dev
    qt6-image-formats-plugins file
    chromium libreoffice-writer-nogui cups printer-driver-cups-pdf
    libxlsxwriter-dev libminizip-dev libexpat1-dev python3-openpyxl libreoffice-calc-nogui
    python3-pyatspi at-spi2-core dbus-x11
)

install_deps() {
    local missing=()
    for pkg in "${DRAVENT_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$pkg")
    done
    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}
