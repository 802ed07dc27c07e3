#!/bin/sh
# Builds the Debian package and the portable archive, checks what they hold, and starts the
# program unpacked from the archive in a scratch folder.
set -eu
build=$1
. "$(dirname "$0")/../../scripts/lib/xsession.sh"

out=$(mktemp -d)
at_exit 'stop_program; stop_session; rm -rf "$out"'
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; fail "cpack failed"; }

deb=$(ls "$out"/glosk_*.deb)
contents=$(dpkg-deb -c "$deb")
for path in ./usr/lib/glosk/glosk ./usr/lib/glosk/GLOSK.DAT "./usr/bin/glosk -> ../lib/glosk/glosk" \
    ./usr/share/applications/glosk.desktop ./usr/share/icons/hicolor/scalable/apps/glosk.svg; do
    echo "$contents" | grep -q -F "$path" || fail "the package lacks $path"
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libqt6svg6 fonts-liberation; do
    echo "$depends" | grep -q "$package" || fail "the package does not depend on $package: $depends"
done

tarball=$(ls "$out"/glosk-*-portable.tar.gz)
mkdir "$out/unpacked"
tar -xzf "$tarball" -C "$out/unpacked"
program=$(ls -d "$out"/unpacked/*/glosk)
[ -f "$(dirname "$program")/GLOSK.DAT" ] || fail "the archive lacks the sample data file"
start_session
start_traced_program "$out/calls.log" openat "$program"
wait_for_window '^Glosk$' >/dev/null || fail "the unpacked program's window did not come up"
stop_traced_program
grep -q "GLOSK.DAT\", O_RDONLY[^)]*) = [0-9]" "$out/calls.log" ||
    fail "the unpacked program did not read its sample data file"
echo "PASS: $(basename "$deb") and $(basename "$tarball")"
