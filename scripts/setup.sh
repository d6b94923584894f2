# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
# Shared set-up of ./run.sh and ./test.sh: installs the Debian packages that are missing and
# configures and builds the trees of CMakePresets.json. Sourced by them;
# run as `bash scripts/setup.sh LIST...`, it prints the packages of the named lists (build, test,
# deb, web, web-test, win, release, fast) for those who install by hand.

install_missing() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        [[ " ${missing[*]} " != *" $pkg "* ]] || continue
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    if ! can_install; then
        echo "These packages are missing: ${missing[*]}" >&2
        echo "Installing them needs root, and there is no sudo. As root, run:" >&2
        echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
        echo "then $0 again." >&2
        exit 1
    fi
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
# What the fast checks need: GoogleTest for the unit tests, the layout and licence checks, the
# desktop files' validators, and the static analysis and linters (the JavaScript's come from
# npm), with the libraries of the benchmarks, whose sources it reads.
FAST_PACKAGES=(libgtest-dev libgmock-dev clang-format reuse git desktop-file-utils appstream
    clang-tidy shellcheck black flake8 libbenchmark-dev libxcb1-dev libxcb-damage0-dev)
# What the tests need besides: the fast checks'; an X server and the tools that drive it and read
# its pixels; the accessibility bus and its Python client; Valgrind and clang's sanitizers; the
# screen reader Orca, its speech and a window manager for the test through Orca; qt6ct for a dark
# desktop theme; weston and Qt's Wayland plugin.
TEST_PACKAGES=("${FAST_PACKAGES[@]}" xvfb xauth xdotool x11-apps x11-utils imagemagick
    python3-pyatspi dbus-daemon at-spi2-core valgrind clang libclang-rt-dev
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng openbox qt6ct weston qt6-wayland)
# What building the Debian package needs: dpkg-shlibdeps, which computes its dependencies on
# shared libraries, and file, which CPack uses to find the binaries to give it.
DEB_PACKAGES=(dpkg-dev file)
# What the web page needs: the compiler, and the tools that cut the fonts.
WEB_PACKAGES=(cmake ninja-build emscripten fonttools python3-brotli fonts-ipafont-gothic)
# What the page's tests need besides: the browsers of the three engines (WebKit through its
# WebDriver and MiniBrowser), and an X server, the accessibility bus and its Python client for
# the test through AT-SPI; the web servers and the caching proxy schools run, which the tests
# start on ports of their own (the packages' own services are not needed); poppler's pdftoppm for
# the printed page's pixels; Orca with its speech and a window manager for the page in Firefox
# played by ear. Node and npm may come from elsewhere than Debian, so they are looked for as
# commands.
WEB_TEST_PACKAGES=(chromium firefox-esr webkit2gtk-driver xvfb xauth x11-utils xdotool
    dbus-daemon at-spi2-core python3-pyatspi nginx apache2 squid poppler-utils
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng openbox)
# What the Windows program needs, cross-compiled with mingw-w64, and its tests under Wine: Wine
# and its own fonts (Debian only recommends them), GoogleTest's sources, the IPA fonts that stand
# for MS Gothic, and an X server with the tools that drive it, look at it and read its pixels;
# the installer's writing (wixl) and reading (msitools), and Authenticode signing and its test
# certificates (osslsigncode, openssl).
WIN_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix wine wine64 fonts-wine googletest
    fonts-ipafont-gothic python3 xvfb xauth xdotool x11-apps x11-utils imagemagick
    wixl msitools osslsigncode openssl)

# What the release tests need besides (./release.sh itself needs only the lists above): a clean
# Debian root to install the package into (mmdebstrap), a clock three days on for the second
# build (faketime), the account of a difference between the two (diffoscope-minimal), and the
# throw-away OpenPGP key that signs the checksums (gnupg).
RELEASE_PACKAGES=(mmdebstrap faketime diffoscope-minimal gnupg)

# can_install: whether install_missing can install, as root or through sudo.
can_install() {
    [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null
}

# install_npm_packages: the npm packages of web/dev/package-lock.json (the browser drivers, the
# JavaScript's linters), once for each change of the lock file.
install_npm_packages() {
    command -v npm >/dev/null || install_missing npm
    if ! cmp -s web/dev/package-lock.json web/dev/node_modules/.installed-from; then
        (cd web/dev && npm ci --no-audit --no-fund --ignore-scripts)
        cp web/dev/package-lock.json web/dev/node_modules/.installed-from
    fi
}

install_web_test_tools() {
    install_missing "${WEB_TEST_PACKAGES[@]}"
    install_npm_packages
}

# build_preset NAME [CMAKE OPTIONS]: configures and builds the tree of that preset of
# CMakePresets.json (desktop in build/, web in build-web/, sanitizers in build-asan/, bench in
# build-bench/, windows in build-win/); with CONFIGURE_WITH=emcmake, for WebAssembly.
build_preset() {
    local preset=$1
    shift
    ${CONFIGURE_WITH:-} cmake --preset "$preset" "$@" >/dev/null
    cmake --build --preset "$preset"
}

# build_web [CMAKE OPTIONS]: the web page's tree.
build_web() {
    CONFIGURE_WITH=emcmake build_preset web "$@"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    [ $# -gt 0 ] || set -- build
    packages=()
    for list in "$@"; do
        case $list in
        build) packages+=("${BUILD_PACKAGES[@]}") ;;
        test) packages+=("${TEST_PACKAGES[@]}") ;;
        deb) packages+=("${DEB_PACKAGES[@]}") ;;
        web) packages+=("${WEB_PACKAGES[@]}") ;;
        web-test) packages+=("${WEB_TEST_PACKAGES[@]}" npm) ;;
        win) packages+=("${WIN_PACKAGES[@]}") ;;
        release) packages+=("${RELEASE_PACKAGES[@]}") ;;
        fast) packages+=("${FAST_PACKAGES[@]}") ;;
        *)
            echo "no list $list; the lists are build, test, deb, web, web-test, win, release, fast" >&2
            exit 2
            ;;
        esac
    done
    printf '%s\n' "${packages[@]}" | sort -u | paste -sd ' '
fi
