#!/bin/sh
# Builds the Debian package and the portable archive and checks them: lintian passes the package,
# which holds the program, its sample and its search service, and depends on what Glosk loads, and
# on no one Qt release. Unpacked into a scratch folder, its program reads the sample, and a list in the user's
# data folder before it. The program unpacked from the archive reads its sample last: after a list
# in the user's data folder, and that after a list beside the program.
set -eu
build=$1
. "$(dirname "$0")/../../scripts/lib/xsession.sh"

out=$(mktemp -d)
at_exit 'stop_program; stop_session; rm -rf "$out"'
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; fail "cpack failed"; }

deb=$(ls "$out"/glosk_*.deb)
lintian --fail-on error,warning "$deb" 2>/dev/null || fail "lintian finds fault with the package"
contents=$(dpkg-deb -c "$deb")
app_id=$(sed -n 's/^set(GLOSK_APP_ID \(.*\))$/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
for path in ./usr/bin/glosk ./usr/share/glosk/sample/glosk.dat ./usr/share/applications/$app_id.desktop \
    ./usr/share/icons/hicolor/scalable/apps/glosk.svg ./usr/share/man/man1/glosk.1.gz \
    ./usr/bin/glosk-lookup ./usr/share/man/man1/glosk-lookup.1.gz ./usr/share/bash-completion/completions/glosk-lookup \
    ./usr/libexec/glosk/glosk-search ./usr/share/dbus-1/services/$app_id.service \
    ./usr/share/gnome-shell/search-providers/$app_id.search-provider.ini \
    ./usr/share/krunner/dbusplugins/$app_id.desktop; do
    echo "$contents" | grep -q -F " $path" || fail "the package lacks $path"
done
# No list of a user's or an administrator's lies where the package writes.
lists=$(echo "$contents" | awk '/glosk\.dat$/ { print $NF }')
[ "$lists" = ./usr/share/glosk/sample/glosk.dat ] || fail "the package writes lists other than its sample: $lists"
echo "$contents" | grep -q ' \./usr/share/dbus-1/services/.*\.service$' ||
    fail "the package lacks the session bus's service file"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 libqt6dbus6 qt6-qpa-plugins libqt6svg6 \
    fonts-liberation; do
    echo "$depends" | grep -q "$package" || fail "the package does not depend on $package: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "$recommends" | grep -q xdg-utils || fail "the package does not recommend xdg-utils: $recommends"
# Qt's public interface only: the package installs with any Qt 6 from 6.4 on.
case $depends in *qt6-base-abi*) fail "the package is tied to one Qt release: $depends" ;; esac
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/glosk >"$out/glosk"
if objdump -T "$out/glosk" | grep -q Qt_6_PRIVATE_API; then
    fail "the program uses Qt's private interface"
fi
# glosk-lookup runs where there is no display or session bus: Qt Core is all of Qt it loads.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/glosk-lookup >"$out/glosk-lookup"
qt_libraries=$(objdump -p "$out/glosk-lookup" | awk '/NEEDED/ && /Qt/ { print $2 }')
[ "$qt_libraries" = libQt6Core.so.6 ] || fail "glosk-lookup loads $qt_libraries"

start_session
dpkg-deb -x "$deb" "$out/root"
HOME="$out/home"
XDG_DATA_DIRS="$out/root/usr/share"
unset XDG_DATA_HOME
export HOME
expect_data_file_read "$out/root/usr/bin/glosk" "$out/root/usr/share/glosk/sample/glosk.dat"
mkdir -p "$HOME/.local/share/glosk"
printf 'NASA;National Aeronautics and Space Administration\r\n' >"$HOME/.local/share/glosk/glosk.dat"
expect_data_file_read "$out/root/usr/bin/glosk" "$HOME/.local/share/glosk/glosk.dat"

tarball=$(ls "$out"/glosk-*-portable.tar.gz)
mkdir "$out/unpacked"
tar -xzf "$tarball" -C "$out/unpacked"
program=$(ls -d "$out"/unpacked/*/glosk)
for file in glosk-lookup man/glosk.1 man/glosk-lookup.1; do
    [ -f "$(dirname "$program")/$file" ] || fail "the portable archive lacks $file"
done
XDG_DATA_DIRS=/nonexistent/glosk-tests/system
mv "$HOME/.local/share/glosk/glosk.dat" "$out/user-list"
expect_data_file_read "$program" "$(dirname "$program")/sample/glosk.dat"
mv "$out/user-list" "$HOME/.local/share/glosk/glosk.dat"
expect_data_file_read "$program" "$HOME/.local/share/glosk/glosk.dat"
printf 'NATO;North Atlantic Treaty Organization\r\n' >"$(dirname "$program")/glosk.dat"
expect_data_file_read "$program" "$(dirname "$program")/glosk.dat"
expect_data_file_read "$program" "$HOME/.local/share/glosk/glosk.dat"
[ "$("$(dirname "$program")/glosk-lookup" na)" = "$(printf 'NATO\tNorth Atlantic Treaty Organization\nNASA\tNational Aeronautics and Space Administration')" ] ||
    fail "the portable archive's glosk-lookup does not read the lists its Glosk reads"
echo "PASS: $(basename "$deb") and $(basename "$tarball")"
