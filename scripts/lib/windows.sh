# Qt for Windows, built once from Debian's own Qt source with the mingw-w64 cross compiler, and
# kept in a cache outside the project; sourced by scripts/windows and .ci/run.

qt_version=6.4.2
windows_qt="${XDG_CACHE_HOME:-$HOME/.cache}/glosk/qt-$qt_version-mingw64"
windows_packages="g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev wine wine64 zip unzip dpkg-dev
    fonts-liberation2 xclip tesseract-ocr"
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
    as_root apt-get update -qq
}

# Builds Core, Gui, Widgets and Test of Debian's Qt for 64-bit Windows into the cache. The source
# and build trees (about 0.7 GB) are kept beside the cache until the build is done, so that a build
# that was stopped goes on where it stopped; then only the installed Qt is kept.
build_windows_qt() {
    local work="$windows_qt.build"
    echo "Building Qt $qt_version for Windows into $windows_qt: once only, about 15 minutes" \
        "on two idle cores (about 1,700 CPU-seconds), longer on a busy machine."
    ensure_deb_src
    mkdir -p "$work" "$windows_qt"
    (
        set -e
        cd "$work"
        if [ ! -d qtbase-everywhere-src-$qt_version ]; then
            apt-get source -qq --download-only qt6-base
            tar xf qt6-base_*.orig.tar.xz
        fi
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
    ) || return 1
    rm -rf "$work"
}

# Debian's source leaves out the Wacom tablet header that Windows' tablet support needs, and the
# platform plugin fails to link without DirectWrite 3 when Direct2D is off. Only what the zip ships
# is built: no Direct2D platform plugin, no JPEG or GIF image plugins.
configure_windows_qt() {
    QT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        ../qtbase-everywhere-src-$qt_version/configure -prefix "$windows_qt" -release -shared \
        -xplatform win32-g++ -qt-host-path /usr -nomake examples -nomake tests \
        -no-dbus -no-opengl -no-feature-vulkan -no-feature-sql -no-feature-network \
        -no-feature-xml -no-feature-printsupport -no-feature-concurrent \
        -no-feature-directwrite3 -no-feature-tabletevent \
        -no-feature-direct2d1_1 -no-feature-jpeg -no-feature-gif \
        -qt-zlib -qt-pcre -qt-libpng -qt-harfbuzz -qt-freetype -no-icu \
        -- -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        "-DCMAKE_TOOLCHAIN_FILE=$windows_qt/mingw-w64-x86_64.cmake" >configure.log 2>&1 || {
        tail -n 40 configure.log
        return 1
    }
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

# Makes the portable zip of the Windows build, as windeployqt would lay it out, and prints its
# path: the program, the sample list beside it as glosk.dat, the Qt and MinGW libraries, and the
# platform and style plugins that Qt loads.
make_windows_zip() {
    local version name stage
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$windows_build/CMakeCache.txt")
    name="glosk-$version-windows-x64"
    stage="$windows_build/zip/$name"
    rm -rf "$windows_build/zip"
    mkdir -p "$stage/platforms" "$stage/styles"
    cp "$windows_build/glosk.exe" "$root/data/glosk.dat" "$stage/"
    x86_64-w64-mingw32-strip "$stage/glosk.exe"
    copy_runtime "$stage" Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll
    cp "$windows_qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
    cp "$windows_qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
    (cd "$windows_build/zip" && zip -qr "$name.zip" "$name")
    echo "$windows_build/zip/$name.zip"
}
