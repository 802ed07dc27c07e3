#!/bin/sh
# Installs the build into a scratch DESTDIR as under /usr and checks the layout: the program alone
# in bin/, the sample in share/glosk/, a desktop entry and AppStream metadata that validate, the
# manual page, and the search service in libexec/glosk/ with the files that the session bus, GNOME
# Shell and KRunner find it by. The installed program, given the scratch share/ as the system's
# data folder, reads the sample there.
set -eu
build=$1
. "$(dirname "$0")/../../scripts/lib/xsession.sh"

destdir=$(mktemp -d)
at_exit 'stop_program; stop_session; rm -rf "$destdir"'
DESTDIR="$destdir" cmake --install "$build" --prefix /usr >/dev/null
usr="$destdir/usr"
[ -f "$usr/bin/glosk" ] && [ ! -L "$usr/bin/glosk" ] || fail "bin/glosk is not the program itself"
[ "$(ls "$usr/bin")" = glosk ] || fail "bin/ holds more than the program: $(ls "$usr/bin")"
for file in share/glosk/glosk.dat share/icons/hicolor/scalable/apps/glosk.svg \
    share/man/man1/glosk.1.gz share/doc/glosk/copyright share/doc/glosk/changelog.gz \
    libexec/glosk/glosk-search share/gnome-shell/search-providers/glosk-search-provider.ini \
    share/krunner/dbusplugins/glosk.desktop; do
    [ -f "$usr/$file" ] || fail "$file is missing"
done
# The session bus, GNOME Shell and KRunner name the service alike.
bus_name=$(sed -n 's/^BusName=//p' "$usr/share/gnome-shell/search-providers/glosk-search-provider.ini")
object_path=$(sed -n 's/^ObjectPath=//p' "$usr/share/gnome-shell/search-providers/glosk-search-provider.ini")
service=$usr/share/dbus-1/services/$bus_name.service
grep -q -x "Name=$bus_name" "$service" && grep -q -x 'Exec=/usr/libexec/glosk/glosk-search' "$service" ||
    fail "the session bus would not start the installed search service as $bus_name: $(cat "$service")"
grep -q -x "X-Plasma-DBusRunner-Service=$bus_name" "$usr/share/krunner/dbusplugins/glosk.desktop" &&
    grep -q -x "X-Plasma-DBusRunner-Path=$object_path" "$usr/share/krunner/dbusplugins/glosk.desktop" ||
    fail "KRunner would not find the service GNOME Shell finds"
for entry in applications/glosk.desktop krunner/dbusplugins/glosk.desktop; do
    desktop-file-validate "$usr/share/$entry" || fail "$entry does not validate"
done
appstreamcli validate --no-net "$usr"/share/metainfo/*.metainfo.xml ||
    fail "the AppStream metadata does not validate"
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' \
    "$usr"/share/metainfo/*.metainfo.xml)
[ -f "$usr/share/applications/$launchable" ] || fail "the metadata launches $launchable, which is missing"

start_session
XDG_DATA_DIRS="$usr/share"
expect_data_file_read "$usr/bin/glosk" "$usr/share/glosk/glosk.dat"
echo "PASS: the installed layout validates, and the program read the sample in share/glosk"
