# Shared by scripts/run and scripts/test: what the project needs from Debian, and the build.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build_dir="$root/build"

build_packages="cmake ninja-build g++ pkg-config libxcb1-dev libdbus-1-dev libwayland-dev
    wayland-protocols qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    qt6-qpa-plugins fonts-dejavu-core fonts-liberation"
x_packages="xvfb dbus-daemon xdotool x11-utils xclip python3-xlib imagemagick procps"
test_packages="$x_packages libbenchmark-dev strace valgrind clang libclang-rt-14-dev
    desktop-file-utils dpkg-dev file lintian appstream at-spi2-core orca python3-pyatspi python3-gi
    gsettings-desktop-schemas dbus-bin libglib2.0-bin gnome-shell gnome-settings-daemon gir1.2-gtk-3.0
    python3-dbusmock qt6-wayland locales
    tesseract-ocr tesseract-ocr-deu tesseract-ocr-fra clang-format shellcheck git"

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# Installs the packages that are not installed yet; does nothing when all are.
ensure_packages() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${missing[*]}"
    apt_get update -qq
    apt_get install -y -qq --no-install-recommends "${missing[@]}"
}

# Runs apt-get as root, its output shown only when it fails. While another program (a system
# update, say) holds apt's or dpkg's lock, it waits for it, saying so, for up to ten minutes.
apt_get() {
    local output waited=0
    until output=$(as_root env DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>&1); do
        if ! grep -q 'Could not get lock' <<<"$output" || [ "$waited" -ge 600 ]; then
            printf '%s\n' "$output" >&2
            return 1
        fi
        [ "$waited" -gt 0 ] ||
            echo "Waiting for another program to finish with apt: $(grep -m 1 'Could not get lock' <<<"$output")"
        sleep 5
        waited=$((waited + 5))
    done
}

# Generates the locales given (de_DE.UTF-8, say) that the system does not have yet.
ensure_locales() {
    local locale
    for locale in "$@"; do
        # grep reads all of the list: with -q it would end at the match, and locale, still writing,
        # would fail the pipeline in a script that sets pipefail.
        locale -a | grep -x -i "${locale%.UTF-8}.utf8" >/dev/null ||
            as_root localedef -i "${locale%.UTF-8}" -f UTF-8 "$locale"
    done
}

# Configures the build of a preset of CMakePresets.json: shipped (the program as it ships, in
# build/), sanitizers (every test, with sanitizers) or fuzz (the reader's fuzz target). CMake options
# may follow the preset's name.
configure_preset() {
    local preset=$1
    shift
    cmake -S "$root" --preset "$preset" "$@" >/dev/null
}

# Builds everything of the program as it ships, in build/; CMake options may follow.
build() {
    configure_preset shipped "$@"
    cmake --build "$build_dir"
}

# Builds only what scripts/run starts: the program and the sample data file beside it.
build_program() {
    configure_preset shipped
    cmake --build "$build_dir" --target glosk glosk_sample_data
}

# Runs the built Glosk under Xvfb and saves a picture of its window; text given after the file's
# name is typed into the search box and entered first, and a key given after that is pressed
# then, and the window whose caption matches the pattern given last is pictured instead:
#   screenshot_window PICTURE [SEARCH [KEY CAPTION-PATTERN]]
screenshot_window() {
    local picture=$1 search=${2:-} key=${3:-} title=${4:-}
    . "$root/scripts/lib/xsession.sh"
    at_exit 'stop_program; stop_session'
    start_session
    start_program "$build_dir/glosk"
    window=$(wait_for_window '^Glosk$') || fail "Glosk's window did not come up"
    sleep 1
    if [ -n "$search" ]; then
        xdotool windowfocus --sync "$window"
        xdotool type "$search"
        xdotool key Return
        sleep 0.5
    fi
    if [ -n "$key" ]; then
        xdotool key "$key"
        window=$(wait_for_window "$title") || fail "no window $title came up"
        sleep 0.5
    fi
    import -window "$window" "$picture"
    stop_program
    stop_session
    trap - EXIT HUP INT TERM
}
