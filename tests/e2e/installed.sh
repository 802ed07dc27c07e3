#!/bin/sh
# Installs the build into a scratch DESTDIR as under /usr and checks the layout: the program and
# glosk-lookup alone in bin/, the sample in a folder of its own, share/glosk/sample/, and no list
# in share/glosk/ itself, a desktop entry and AppStream metadata that validate, the
# manual page, the files by which the session bus starts Glosk under its one name, and the search
# service in libexec/glosk/ with the files that the session bus, GNOME Shell and KRunner find it by.
# The installed program, with no list in any data folder, reads its prefix's sample.
set -eu
build=$1
. "$(dirname "$0")/../../scripts/lib/xsession.sh"

destdir=$(mktemp -d)
at_exit 'stop_program; stop_session; rm -rf "$destdir"'
DESTDIR="$destdir" cmake --install "$build" --prefix /usr >/dev/null
usr="$destdir/usr"
[ -f "$usr/bin/glosk" ] && [ ! -L "$usr/bin/glosk" ] || fail "bin/glosk is not the program itself"
[ "$(ls "$usr/bin" | tr '\n' ' ')" = "glosk glosk-lookup " ] ||
    fail "bin/ holds other than the program and glosk-lookup: $(ls "$usr/bin")"
# The application's one name, as its AppStream metadata gives it, names its desktop entry, the
# session bus's service file that starts it, and KRunner's entry.
app_id=$(sed -n 's|^  <id>\(.*\)</id>$|\1|p' "$usr"/share/metainfo/*.metainfo.xml)
[ -n "$app_id" ] && [ -f "$usr/share/metainfo/$app_id.metainfo.xml" ] ||
    fail "the AppStream metadata is not named by its id \"$app_id\""
provider=$usr/share/gnome-shell/search-providers/$app_id.search-provider.ini
krunner_entry=$usr/share/krunner/dbusplugins/$app_id.desktop
for file in share/glosk/sample/glosk.dat share/icons/hicolor/scalable/apps/glosk.svg \
    share/man/man1/glosk.1.gz share/man/man1/glosk-lookup.1.gz share/doc/glosk/copyright share/doc/glosk/changelog.gz \
    share/applications/$app_id.desktop libexec/glosk/glosk-search share/bash-completion/completions/glosk-lookup; do
    [ -f "$usr/$file" ] || fail "$file is missing"
done
for file in "$provider" "$krunner_entry"; do
    [ -f "$file" ] || fail "${file#"$usr/"} is missing"
done
[ "$(ls "$usr/share/glosk")" = sample ] || fail "share/glosk/ holds more than the sample's folder: $(ls "$usr/share/glosk")"
grep -q -x "DBusActivatable=true" "$usr/share/applications/$app_id.desktop" ||
    fail "the desktop entry does not have the desktop start Glosk over the session bus"
service=$usr/share/dbus-1/services/$app_id.service
grep -q -x "Name=$app_id" "$service" && grep -q -x 'Exec=/usr/bin/glosk' "$service" ||
    fail "the session bus would not start the installed Glosk as $app_id: $(cat "$service")"
grep -q -x "DesktopId=$app_id.desktop" "$provider" ||
    fail "GNOME Shell would not find the desktop entry of the search provider"
# The session bus, GNOME Shell and KRunner name the service alike.
bus_name=$(sed -n 's/^BusName=//p' "$provider")
object_path=$(sed -n 's/^ObjectPath=//p' "$provider")
service=$usr/share/dbus-1/services/$bus_name.service
grep -q -x "Name=$bus_name" "$service" && grep -q -x 'Exec=/usr/libexec/glosk/glosk-search' "$service" ||
    fail "the session bus would not start the installed search service as $bus_name: $(cat "$service")"
grep -q -x "X-Plasma-DBusRunner-Service=$bus_name" "$krunner_entry" &&
    grep -q -x "X-Plasma-DBusRunner-Path=$object_path" "$krunner_entry" ||
    fail "KRunner would not find the service GNOME Shell finds"
for entry in "$usr/share/applications/$app_id.desktop" "$krunner_entry"; do
    desktop-file-validate "$entry" || fail "${entry#"$usr/"} does not validate"
done
appstreamcli validate --no-net "$usr"/share/metainfo/*.metainfo.xml ||
    fail "the AppStream metadata does not validate"
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' \
    "$usr"/share/metainfo/*.metainfo.xml)
[ "$launchable" = "$app_id.desktop" ] || fail "the metadata launches $launchable"

start_session
expect_data_file_read "$usr/bin/glosk" "$usr/share/glosk/sample/glosk.dat"
echo "PASS: the installed layout validates, and the program read the sample in share/glosk/sample"
