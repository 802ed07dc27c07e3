#!/bin/sh
# Installs the build into a scratch prefix and asks its search service, on the test's own session
# bus, as KRunner and GNOME Shell ask it: the session bus starts the service by its installed
# service file; the service answers from the installed list, by the search box's rules, and reads
# the list again once it has changed; bad queries get no results and leave it answering; running a
# result starts the installed Glosk.
set -eu
build=$1
. "$(dirname "$0")/../../scripts/lib/xsession.sh"

scratch=$(mktemp -d)
at_exit 'pkill -f "$scratch/usr/bin/glosk" 2>/dev/null; stop_session; rm -rf "$scratch"'
prefix=$scratch/usr
cmake --install "$build" --prefix "$prefix" >/dev/null
list=$prefix/share/glosk/glosk.dat
printf '%s\r\n' 'NASA;National Aeronautics and Space Administration' 'NAT;Network Address Translation' \
    'NATO;North Atlantic Treaty Organization' 'UN;United Nations' 'NA without a separator' \
    "$(printf '\311T\311;summer')" >"$list"

# The bus, and so the service it starts, finds the installed files, and no list of the user's.
XDG_DATA_DIRS=$prefix/share
XDG_DATA_HOME=$scratch/home
export XDG_DATA_DIRS XDG_DATA_HOME
start_session

# The service as GNOME Shell finds it, by its installed file.
provider=$prefix/share/gnome-shell/search-providers/glosk-search-provider.ini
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
"([('1', 'NAT', 'glosk', 100, 1.0, {'subtext': <'Network Address Translation'>}), ('2', 'NATO', 'glosk', 30, 0.5, {'subtext': <'North Atlantic Treaty Organization'>})],)") ;;
*) fail "KRunner's Match for nat gave $matches" ;;
esac
echo "ok: KRunner's Match gives NAT, exactly, and NATO, each with its meaning under it"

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

printf 'NATS;National Air Traffic Services\r\n' >>"$list"
touch -d '+1 minute' "$list"
case $(expect org.kde.krunner1.Match nats) in *"'NATS'"*) ;; *) fail "the changed list was not read again" ;; esac
rm "$list"
[ "$(expect org.kde.krunner1.Match na)" = "(@a(sssida{sv}) [],)" ] ||
    fail "a missing list still gave results"
echo "ok: the list is read again once it has changed; a missing list gives nothing"

expect org.kde.krunner1.Run 1 '' >/dev/null
wait_until xdotool search --onlyvisible --name '^Glosk$' >/dev/null ||
    fail "running a KRunner result did not start Glosk"
pkill -f "$prefix/bin/glosk"
wait_until sh -c '! xdotool search --onlyvisible --name "^Glosk\$" >/dev/null' ||
    fail "Glosk did not end"
expect org.gnome.Shell.SearchProvider2.ActivateResult 1 '["nat"]' 0 >/dev/null
wait_until xdotool search --onlyvisible --name '^Glosk$' >/dev/null ||
    fail "activating a GNOME Shell result did not start Glosk"
echo "ok: running a result starts the installed Glosk"
echo "PASS: the search service answers KRunner and GNOME Shell from Glosk's list"
