# Installs the Debian packages Helixar needs to build, test and run, when any
# is missing. Sourced by the other scripts.

helixar_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
    fonts-liberation fonts-dejavu-core
    xvfb xdotool x11-utils libx11-dev
    librsvg2-bin desktop-file-utils appstream dpkg-dev file
    libxtst-dev     # end-to-end clicks through the X server's test extension
    util-linux      # setpriv and unshare: SAVE as another user and on a full disk
    libcli11-dev    # helixar-orbit's command line
    qt6-svg-dev     # helixar-orbit's --svg figure
    weston          # Wayland compositor the end-to-end tests and benchmarks run under
    qt6-wayland     # Qt's Wayland platform, for native Wayland runs
    xwayland        # X clients inside weston
    openbox         # window manager on Xvfb for the end-to-end tests
    xfwm4           # a second window manager for the end-to-end tests
    x11-xserver-utils # xrandr: screens that change size or go dark under the end-to-end tests
    wmctrl          # maximising and restoring the window as its title bar does
    at-spi2-core    # accessibility bus the tests drive the program through
    python3-pyatspi # the tests' screen-reader driver
    dbus-daemon     # dbus-run-session: a session bus for each such test
    orca            # the screen reader the end-to-end test listens to
    speech-dispatcher speech-dispatcher-audio-plugins # its speech, a generic module writing to a file
    libasound2      # ALSA's null device: speech without a sound card
    libglib2.0-bin  # gsettings: the desktop's accessibility switch Orca reads
    qt6-tools-dev qt6-l10n-tools # the window's translations: lupdate, lrelease, qt_add_translations
    qt6-translations-l10n # Qt's own texts (scroll bar menu, message buttons) in the window's languages
    fonts-wqy-microhei # a face with the Chinese characters
    man-db groff-base  # the manual pages' test renders them as man does
    reuse python3-debian # the licence of every file, and the package's copyright file
    emscripten      # the browser edition's compiler, and node to test it
    chromium        # the browsers the browser edition's page tests drive
    firefox-esr
)

helixar_install_missing() {
    local missing=()
    local pkg
    for pkg in "${helixar_packages[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$pkg")
    done
    # npm comes with some builds of node; Debian's own node needs the package.
    command -v npm >/dev/null || missing+=(npm)
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
