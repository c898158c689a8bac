# Installs the Debian packages that Lumora needs to build, test and make its content, skipping
# every one that is already there. Sourced by run.sh and test.sh.

lumora_packages=(
    cmake ninja-build g++ lld pkg-config
    qt6-base-dev qt6-base-dev-tools libsqlite3-dev sqlite3 zlib1g-dev libxcb1-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-noto-core libbenchmark-dev libhunspell-dev hunspell-en-us
    wordnet-base dict-freedict-eng-bul bgoffice-computer-terms mythes-bg hunspell-bg espeak-ng
    libespeak-ng-dev espeak-ng-data qt6-multimedia-dev
)
# A machine may already have Node.js with its own npm from elsewhere; only add Debian's when
# there is none.
if ! command -v npm >/dev/null 2>&1; then
    lumora_packages+=(nodejs npm)
fi
lumora_test_packages=(
    xvfb xauth xdotool x11-apps x11-utils libx11-6 libxdamage1 libxtst6 python3 imagemagick dbus
    desktop-file-utils appstream
    clang clang-format libclang-rt-14-dev valgrind pulseaudio pulseaudio-utils
    weston qt6-wayland
)

lumora_install_missing() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
