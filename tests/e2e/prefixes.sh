#!/bin/sh
# Installs the build as users do without root, with cmake --install: into a prefix that holds the
# user's own list, twice, and into a fresh prefix outside /usr. The user's list stays byte for
# byte as it was, the sample lies beside it in a folder of its own, and Glosk shows the user's
# list; from the fresh prefix, the window, glosk-lookup and glosk-search read that prefix's sample.
# What the window shows is read as a screen reader reads it.
set -eu
build=$1
. "$(dirname "$0")/../../scripts/lib/xsession.sh"
. "$(dirname "$0")/installedglosk.sh"

scratch=$(mktemp -d)
search_pid=""
at_exit 'stop_program; stop_search; stop_session; rm -rf "$scratch"'
stop_search() {
    [ -z "$search_pid" ] || kill "$search_pid" 2>/dev/null || true
}
sample=$(dirname "$0")/../../data/glosk.dat

# The user's own prefix, ~/.local, whose share/glosk/ holds the user's list.
own=$scratch/home/.local
mkdir -p "$own/share/glosk"
printf '%s\r\n' 'ORG;Our Research Group' 'NAT;Not A Term' >"$own/share/glosk/glosk.dat"
cp -p "$own/share/glosk/glosk.dat" "$scratch/list-before"
for install in first second; do
    cmake --install "$build" --prefix "$own" >/dev/null || fail "the $install install failed"
    cmp -s "$own/share/glosk/glosk.dat" "$scratch/list-before" ||
        fail "the $install install changed the user's list"
done
cmp -s "$own/share/glosk/sample/glosk.dat" "$sample" ||
    fail "the sample is not in share/glosk/sample/ beside the user's list"
echo "ok: two installs into ~/.local leave the user's list as it was, the sample in a folder of its own"

fresh=$scratch/opt/glosk
cmake --install "$build" --prefix "$fresh" >/dev/null

# The accessibility bus, which the session bus starts, reads the desktop's settings schemas; Glosk
# hands everything to it, as it does under a screen reader.
XDG_DATA_DIRS=/usr/share
GSETTINGS_BACKEND=memory
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_DATA_DIRS GSETTINGS_BACKEND QT_LINUX_ACCESSIBILITY_ALWAYS_ON
start_session
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null

# Starts the program given with the user's data folder given, waits for its window and checks the
# row it shows selected, the list's first; then ends it.
selects() {
    case $(glosk_state) in "selected=$1 "*) return 0 ;; esac
    return 1
}
expect_window() {
    XDG_DATA_HOME=$2 start_program "$1"
    wait_for_window '^Glosk$' >/dev/null || fail "$1: the window did not come up"
    wait_until selects "$3" ||
        fail "$1 with $2 as the user's data folder shows $(glosk_state), not $3 selected"
    stop_program
    wait_until program_ended || fail "$1 did not end"
}

expect_window "$own/bin/glosk" "$own/share" ORG
echo "ok: Glosk installed in ~/.local shows the user's list"

expect_window "$fresh/bin/glosk" "$scratch/no-data" AAA
echo "ok: Glosk installed in a fresh prefix shows that prefix's sample"

nat=$(grep -a '^NAT;' "$sample" | tr -d '\r' | tr ';' '\t')
looked_up=$(XDG_DATA_HOME=$scratch/no-data "$fresh/bin/glosk-lookup" --exact nat) ||
    fail "glosk-lookup in the fresh prefix found no NAT"
[ "$looked_up" = "$nat" ] || fail "glosk-lookup in the fresh prefix printed $looked_up"
echo "ok: glosk-lookup in the fresh prefix reads its sample"

XDG_DATA_HOME=$scratch/no-data "$fresh/libexec/glosk/glosk-search" &
search_pid=$!
provider=$(ls "$fresh"/share/gnome-shell/search-providers/*.search-provider.ini)
bus_name=$(sed -n 's/^BusName=//p' "$provider")
object_path=$(sed -n 's/^ObjectPath=//p' "$provider")
search() {
    gdbus call --session --dest "$bus_name" --object-path "$object_path" \
        --method org.kde.krunner1.Match "$1" 2>/dev/null
}
offered() {
    search nat >/dev/null
}
wait_until offered || fail "glosk-search of the fresh prefix did not answer"
case $(search nat) in
*"'NAT', 'glosk', 100, 1.0, {'subtext': <'Network Address Translation'>}"*) ;;
*) fail "glosk-search of the fresh prefix gave $(search nat)" ;;
esac
echo "ok: glosk-search in the fresh prefix answers from its sample"
echo "PASS: installs into a user's prefix and a fresh one: no list overwritten, each prefix's sample read"
