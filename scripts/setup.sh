# Shared set-up of ./run.sh and ./test.sh: installs the Debian packages that are missing and
# configures and builds the project in build/. Sourced, not run.

install_missing() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    if ! "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; then
        "${sudo[@]}" apt-get update -q
        "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
}

# What building and running the program needs.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools
    qt6-qpa-plugins fonts-ipafont-gothic libgl-dev)
# What the tests need besides.
TEST_PACKAGES=(libgtest-dev libgmock-dev xvfb xauth xdotool x11-apps x11-utils imagemagick
    desktop-file-utils appstream dpkg-dev file python3-pyatspi dbus-daemon at-spi2-core
    valgrind clang libclang-rt-dev)

# build_project DIR [CMAKE OPTIONS]: configures DIR (Ninja when new) and builds it.
build_project() {
    local dir=$1
    shift
    local generator=()
    [ -f "$dir/CMakeCache.txt" ] || generator=(-G Ninja)
    cmake -S . -B "$dir" "${generator[@]}" "$@" >/dev/null
    cmake --build "$dir"
}
