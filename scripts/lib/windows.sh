# Qt for Windows, built once from Debian's own Qt source with the mingw-w64 cross compiler, and
# kept in a cache outside the project; sourced by scripts/windows and .ci/run.

qt_version=6.4.2
windows_qt="${XDG_CACHE_HOME:-$HOME/.cache}/glosk/qt-$qt_version-mingw64"
windows_packages="g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev wine wine64 zip unzip dpkg-dev
    fonts-liberation2 xclip tesseract-ocr nsis icoutils python3 liblnk-utils locales"
deb_src_list=/etc/apt/sources.list.d/glosk-deb-src.sources

have_windows_qt() {
    [ -x "$windows_qt/bin/qt-cmake" ] && [ -f "$windows_qt/bin/Qt6Widgets.dll" ]
}

# Lets apt fetch sources from the same suites as the packages, for qt6-base's source.
ensure_deb_src() {
    apt-get source --print-uris -qq qt6-base >/dev/null 2>&1 && return 0
    echo "Adding a deb-src entry for Debian's sources ($deb_src_list)"
    as_root tee "$deb_src_list" >/dev/null <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    apt_get update -qq
}

# Builds Core, Gui, Widgets and Test of Debian's Qt for 64-bit Windows into the cache. The source
# and build trees (about 0.7 GB) are kept beside the cache until the build is done, so that a build
# that was stopped goes on where it stopped; then only the installed Qt is kept.
build_windows_qt() {
    local work="$windows_qt.build"
    echo "Building Qt $qt_version for Windows into $windows_qt: once only, about 30 minutes" \
        "on two idle cores (about 3,400 CPU-seconds), an hour or more on a busy machine."
    mkdir -p "$work" "$windows_qt"
    (
        set -e
        cd "$work"
        [ -d qtbase-everywhere-src-$qt_version ] || fetch_qt_source
        # Qt's own qt-cmake names the toolchain file it was built with: it lives beside that Qt.
        cp "$root/cmake/mingw-w64-x86_64.cmake" "$windows_qt/"
        mkdir -p build
        cd build
        [ -f build.ninja ] || configure_windows_qt
        cmake --build . --parallel "$(nproc)" >build.log 2>&1 || {
            grep -E -A5 'error:|FAILED|undefined reference' build.log | head -n 60
            exit 1
        }
        cmake --install . >/dev/null
        cd ..
        write_qt_notices
    ) || return 1
    rm -rf "$work"
}

# Debian's source leaves out the Wacom tablet header that Windows' tablet support needs, and the
# platform plugin fails to link without DirectWrite 3 when Direct2D is off. Only what the zip ships
# is built: no Direct2D platform plugin, no JPEG or GIF image plugins.
qt_configure_options="-release -shared -xplatform win32-g++ -nomake examples -nomake tests
    -no-dbus -no-opengl -no-feature-vulkan -no-feature-sql -no-feature-network -no-feature-xml
    -no-feature-printsupport -no-feature-concurrent -no-feature-directwrite3
    -no-feature-tabletevent -no-feature-direct2d1_1 -no-feature-jpeg -no-feature-gif -qt-zlib
    -qt-pcre -qt-libpng -qt-harfbuzz -qt-freetype -no-icu"

configure_windows_qt() {
    # shellcheck disable=SC2086
    QT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        ../qtbase-everywhere-src-$qt_version/configure -prefix "$windows_qt" -qt-host-path /usr \
        $qt_configure_options \
        -- -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        "-DCMAKE_TOOLCHAIN_FILE=$windows_qt/mingw-w64-x86_64.cmake" >configure.log 2>&1 || {
        tail -n 40 configure.log
        return 1
    }
}

# Fetches Debian's qt6-base source into the current folder and unpacks its upstream part.
fetch_qt_source() {
    ensure_deb_src
    apt-get source -qq --download-only qt6-base
    tar xf qt6-base_*.orig.tar.xz
}

# The notices that travel with Qt's libraries, kept in the cache beside Qt: the third-party code
# built into them, and the source they were built from. Run in the folder fetch_qt_source filled.
write_qt_notices() {
    local version upstream
    version=$(ls qt6-base_*.dsc | sed -e 's/^qt6-base_//' -e 's/\.dsc$//')
    upstream=${version%-*}
    mkdir -p "$windows_qt/notices"
    /usr/bin/python3 "$root/scripts/lib/qtnotices.py" "qtbase-everywhere-src-$qt_version" \
        "$windows_qt/notices/Qt-third-party.txt"
    cat >"$windows_qt/notices/Qt-source.txt" <<EOF
Qt's libraries and plugins that come with Glosk (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll,
platforms\qwindows.dll and styles\qwindowsvistastyle.dll) are Qt $qt_version, used under the GNU
Lesser General Public License version 3 (LGPL-3.0.txt), which builds on the GNU General
Public License version 3 (GPL-3.0.txt).

They are built, without changes, from the upstream source in Debian's qt6-base source
package, version $version (qt6-base_$upstream.orig.tar.xz):

    https://snapshot.debian.org/package/qt6-base/$version/
    or, on Debian 12: apt-get source qt6-base=$version

with Debian's mingw-w64 cross compiler (x86_64-w64-mingw32, POSIX threads), configured with

    configure $(echo $qt_configure_options)

Glosk uses Qt's libraries as DLLs: you may replace them with your own build of Qt
$qt_version, configured in the same way.
EOF
}

# Writes the notices of a Qt built before they were kept with it.
ensure_qt_notices() {
    [ -f "$windows_qt/notices/Qt-source.txt" ] && return 0
    local work
    work=$(mktemp -d)
    (cd "$work" && fetch_qt_source && write_qt_notices)
    rm -rf "$work"
}

mingw_runtime="/usr/lib/gcc/x86_64-w64-mingw32/12-posix/libgcc_s_seh-1.dll
    /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libstdc++-6.dll
    /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll"

# Copies the MinGW runtime and the Qt libraries named into a folder, beside a program.
copy_runtime() {
    local folder=$1
    shift
    cp $mingw_runtime "$folder/"
    for library in "$@"; do
        cp "$windows_qt/bin/$library" "$folder/"
    done
}

# Makes the Wine prefix in WINEPREFIX once. Arial, which the dialog asks for, is drawn there with
# Liberation Sans, made to its measures; it must be Liberation 2 (fonts-liberation2): under Wine,
# the Liberation Sans 1.07 of fonts-liberation draws no capital I.
prepare_wine_prefix() {
    [ -f "$WINEPREFIX/system.reg" ] && return 0
    wineboot --init >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f \
        >/dev/null 2>&1
    wineserver --wait
}
