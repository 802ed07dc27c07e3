#!/bin/sh
# Installs the build into a scratch prefix and asks its search service, on the test's own session
# bus, as KRunner and GNOME Shell ask it: the session bus starts the service by its installed
# service file; the service answers from the installed list, by the search box's rules, and reads
# the list again once it has changed; bad queries get no results and leave it answering; running a
# result starts the installed Glosk.
set -eu
build=$1
. "$(dirname "$0")/../../scripts/lib/xsession.sh"
. "$(dirname "$0")/installedglosk.sh"

scratch=$(mktemp -d)
focus_giver_pid=""
at_exit 'pkill -f "$scratch/usr/bin/glosk" 2>/dev/null || true; stop_focus_giver; stop_session; rm -rf "$scratch"'
stop_focus_giver() {
    [ -z "$focus_giver_pid" ] || kill "$focus_giver_pid" 2>/dev/null || true
}
prefix=$scratch/usr
cmake --install "$build" --prefix "$prefix" >/dev/null
list=$prefix/share/glosk/glosk.dat
printf '%s\r\n' 'NASA;National Aeronautics and Space Administration' 'NAT;Network Address Translation' \
    'NATO;North Atlantic Treaty Organization' 'UN;United Nations' 'NA without a separator' \
    "$(printf '\311T\311;summer')" >"$list"

# The bus, and so the service and Glosk it starts, finds the installed files, and no list of the
# user's; and the accessibility bus, which reads the desktop's settings schemas. Glosk hands
# everything to the accessibility bus, as it does under a screen reader.
XDG_DATA_DIRS=$prefix/share:/usr/share
XDG_DATA_HOME=$scratch/home
GSETTINGS_BACKEND=memory
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
QT_QPA_PLATFORM=xcb
export XDG_DATA_DIRS XDG_DATA_HOME GSETTINGS_BACKEND QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_QPA_PLATFORM
start_session
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null

# The service as GNOME Shell finds it, by its installed file.
provider=$(ls "$prefix"/share/gnome-shell/search-providers/*.search-provider.ini)
bus_name=$(sed -n 's/^BusName=//p' "$provider")
object_path=$(sed -n 's/^ObjectPath=//p' "$provider")

call() {
    gdbus call --session --dest "$bus_name" --object-path "$object_path" --method "$@"
}

expect() {
    answer=$(call "$@") || fail "the service did not answer $*"
    printf '%s\n' "$answer"
}

matches=$(expect org.kde.krunner1.Match nat)
case $matches in
"([('1', 'NAT', 'glosk', 100, 1.0, {'subtext': <'Network Address Translation'>}), ('2', 'NATO', 'glosk', 30, 0.5, {'subtext': <'North Atlantic Treaty Organization'>})"*) ;;
*) fail "KRunner's Match for nat gave $matches" ;;
esac
echo "ok: KRunner's Match gives NAT, exactly, and NATO, each with its meaning under it"

matches=$(expect org.kde.krunner1.Match "address translation")
case $matches in
*"('1', 'NAT', 'glosk', 30, 0.29999999999999999, {'subtext': <'Network Address Translation'>})"* | *"('1', 'NAT', 'glosk', 30, 0.3, {'subtext': <'Network Address Translation'>})"*) ;;
*) fail "KRunner's Match for \"address translation\" gave $matches" ;;
esac
ids=$(expect org.gnome.Shell.SearchProvider2.GetInitialResultSet '["address", "translation"]')
case $ids in *"'1'"*) ;; *) fail "GNOME Shell's results for address translation are $ids" ;; esac
echo "ok: both searches find NAT by the words of its meaning, below the acronyms' matches"

ids=$(expect org.gnome.Shell.SearchProvider2.GetInitialResultSet '["na"]')
[ "$ids" = "(['0', '1', '2'],)" ] || fail "GNOME Shell's first results for na are $ids"
metas=$(expect org.gnome.Shell.SearchProvider2.GetResultMetas "['2', '0']")
for meta in "'name': <'NATO'>" "'description': <'North Atlantic Treaty Organization'>" \
    "'name': <'NASA'>"; do
    case $metas in *"$meta"*) ;; *) fail "GNOME Shell's result metas lack $meta: $metas" ;; esac
done
ids=$(expect org.gnome.Shell.SearchProvider2.GetSubsearchResultSet "['0', '1', '2']" '["nato"]')
[ "$ids" = "(['2'],)" ] || fail "GNOME Shell's narrowed results for nato are $ids"
echo "ok: GNOME Shell's searches give the rows of NA and NATO, named by acronym and meaning"

long=$(head -c 10000 /dev/zero | tr '\0' 'N')
for query in "" "   " "$long" "$(printf '\316\251')" "na;x" "err"; do
    none=$(expect org.kde.krunner1.Match "$query")
    [ "$none" = "(@a(sssida{sv}) [],)" ] || fail "a bad query got results: $none"
done
[ "$(expect org.kde.krunner1.Match un)" != "(@a(sssida{sv}) [],)" ] ||
    fail "the service no longer answers after bad queries"
echo "ok: empty, blank, 10,000-character, unencodable, separated and error-row queries get nothing"

focus_log=$scratch/focus.log
"$(dirname "$0")/focusgiver.py" "$focus_log" &
focus_giver_pid=$!
wait_until grep -q ready "$focus_log" 2>/dev/null || fail "the stand-in window manager did not start"

expect org.kde.krunner1.Run 2 '' >/dev/null
expect_glosk "selected=NATO box=NATO focused=yes" "KRunner's Run of NATO with no Glosk running"
one_glosk || fail "KRunner's Run left $(glosks) Glosks"
echo "ok: running KRunner's NATO starts Glosk with NATO selected and in the search box"
expect org.kde.krunner1.Run 1 '' >/dev/null
expect_glosk "selected=NAT box=NAT focused=yes" "KRunner's Run of NAT"
expect org.gnome.Shell.SearchProvider2.ActivateResult 2 '["nat"]' 4242 >/dev/null
expect_glosk "selected=NATO box=NATO focused=yes" "GNOME Shell's ActivateResult of NATO"
grep -q -x "source=1 time=4242" "$focus_log" ||
    fail "Glosk did not ask for the focus with the time of the user's action: $(cat "$focus_log")"
expect org.gnome.Shell.SearchProvider2.LaunchSearch '["na", "t"]' 4343 >/dev/null
expect_glosk "selected=NATO box=NA T focused=yes" "GNOME Shell's LaunchSearch of na t"
expect org.gnome.Shell.SearchProvider2.LaunchSearch '["nat"]' 4344 >/dev/null
expect_glosk "selected=NAT box=NAT focused=yes" "GNOME Shell's LaunchSearch of nat"
one_glosk || fail "the results chosen left $(glosks) Glosks"
echo "ok: each result chosen shows its row in the one Glosk, given the focus with the user's time"

# Ids of no row, a megabyte's search, 200 choices in a row, and callers that leave before the
# answer.
/usr/bin/python3 - "$bus_name" "$object_path" <<'PYTHON' || fail "the bad calls could not be made"
import subprocess, sys
from gi.repository import Gio, GLib
bus_name, path = sys.argv[1], sys.argv[2]
bus = Gio.bus_get_sync(Gio.BusType.SESSION)
def call(method, signature, *arguments):
    bus.call_sync(bus_name, path, "org.gnome.Shell.SearchProvider2", method,
                  GLib.Variant(signature, arguments), None, Gio.DBusCallFlags.NONE, 60000, None)
for identifier in ["99", "-1", "x", "", "1" * 400]:
    call("ActivateResult", "(sasu)", identifier, ["zz"], 0)
call("LaunchSearch", "(asu)", ["n" * 1000000], 0)
for i in range(200):
    call("ActivateResult", "(sasu)", str(i % 4), ["n"], 0)
leaving = ("from gi.repository import Gio, GLib\n"
           "Gio.bus_get_sync(Gio.BusType.SESSION).call("
           f"'{bus_name}', '{path}', 'org.gnome.Shell.SearchProvider2', 'ActivateResult', "
           "GLib.Variant('(sasu)', ('1', ['nat'], 0)), None, Gio.DBusCallFlags.NONE, -1, None)\n")
for i in range(20):
    subprocess.run([sys.executable, "-c", leaving], check=True)
PYTHON
expect org.gnome.Shell.SearchProvider2.ActivateResult 2 '["nat"]' 0 >/dev/null
expect_glosk "selected=NATO box=NATO focused=yes" "GNOME Shell's ActivateResult after bad calls"
one_glosk || fail "the bad calls left $(glosks) Glosks"
[ "$(expect org.kde.krunner1.Match un)" != "(@a(sssida{sv}) [],)" ] ||
    fail "the service no longer answers after bad calls"
echo "ok: ids of no row, a megabyte's search, 200 choices and callers that leave: one Glosk, both answer"
pkill -f "^$prefix/bin/glosk\$"

printf 'NATS;National Air Traffic Services\r\n' >>"$list"
touch -d '+1 minute' "$list"
case $(expect org.kde.krunner1.Match nats) in *"'NATS'"*) ;; *) fail "the changed list was not read again" ;; esac
rm "$list" "$prefix/share/glosk/sample/glosk.dat"
[ "$(expect org.kde.krunner1.Match na)" = "(@a(sssida{sv}) [],)" ] ||
    fail "a missing list still gave results"
echo "ok: the list is read again once it has changed; a missing list gives nothing"

echo "PASS: the search service answers KRunner and GNOME Shell from Glosk's list"
