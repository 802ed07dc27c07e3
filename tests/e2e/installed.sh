#!/bin/sh
# Installs the build into a scratch DESTDIR and starts the installed bin/glosk under Xvfb: it
# finds the sample data file in its program folder through the link. Also checks the link and the
# desktop entry.
set -eu
build=$1
. "$(dirname "$0")/../../scripts/lib/xsession.sh"

destdir=$(mktemp -d)
at_exit 'stop_program; stop_session; rm -rf "$destdir"'
DESTDIR="$destdir" cmake --install "$build" --prefix /usr >/dev/null
[ "$(readlink "$destdir/usr/bin/glosk")" = "../lib/glosk/glosk" ] ||
    fail "bin/glosk is not a relative link to the program folder"
desktop-file-validate "$destdir/usr/share/applications/glosk.desktop" ||
    fail "the desktop entry does not validate"
[ -f "$destdir/usr/share/icons/hicolor/scalable/apps/glosk.svg" ] || fail "the icon is missing"

start_session
start_traced_program "$destdir/calls.log" openat "$destdir/usr/bin/glosk"
wait_for_window '^Glosk$' >/dev/null || fail "the installed program's window did not come up"
stop_traced_program
grep -q "usr/lib/glosk/GLOSK.DAT\", O_RDONLY[^)]*) = [0-9]" "$destdir/calls.log" ||
    fail "the installed program did not read the sample data file in its program folder"
echo "PASS: the installed program read its sample data file"
