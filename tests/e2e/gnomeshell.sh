#!/bin/sh
# GNOME Shell itself, headless on the test's own session, asks the installed search service: the
# overview's search for "nat" shows Glosk's results, each named by its acronym and described by
# its meaning. The shell runs on a virtual monitor with no X server, and a stand-in for logind
# (python3-dbusmock) on a bus of the test's own, in place of the system bus.
set -eu
build=$1
. "$(dirname "$0")/../../scripts/lib/xsession.sh"

scratch=$(mktemp -d)
shell_pid="" mock_pid="" system_bus_pid=""
at_exit 'stop_shell; stop_session; rm -rf "$scratch"'
stop_shell() {
    for pid in $shell_pid $mock_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    [ -z "$system_bus_pid" ] || kill -- "-$system_bus_pid" 2>/dev/null || true
}

prefix=$scratch/usr
cmake --install "$build" --prefix "$prefix" >/dev/null
printf '%s\r\n' 'NASA;National Aeronautics and Space Administration' 'NAT;Network Address Translation' \
    'NATO;North Atlantic Treaty Organization' 'UN;United Nations' >"$prefix/share/glosk/glosk.dat"

# A new user's home, whose first start would cover the overview with a warning and start ibus.
HOME=$scratch/home
mkdir -p "$HOME/.local/share/gnome-shell" "$HOME/.config/ibus/bus"
touch "$HOME/.local/share/gnome-shell/lock-warning-shown"
XDG_DATA_HOME=$HOME/.local/share
XDG_DATA_DIRS=$prefix/share:/usr/share
GSETTINGS_BACKEND=memory
export HOME XDG_DATA_HOME XDG_DATA_DIRS GSETTINGS_BACKEND
start_session
stop_x
unset DISPLAY
XDG_DATA_HOME=$HOME/.local/share
XDG_DATA_DIRS=$prefix/share:/usr/share
# The shell offers a provider only for an application whose program it finds, as installed.
PATH=$prefix/bin:$PATH

bus_file=$scratch/system-bus
setsid dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$bus_file" >/dev/null 2>&1 &
system_bus_pid=$!
DBUS_SYSTEM_BUS_ADDRESS=$(first_line_from "$bus_file" "$system_bus_pid" '^unix:') ||
    fail "the stand-in system bus would not start"
export DBUS_SYSTEM_BUS_ADDRESS
python3 -m dbusmock --system --template logind >"$scratch/logind.log" 2>&1 &
mock_pid=$!

gnome-shell --headless --wayland --no-x11 --virtual-monitor 1280x1024 --unsafe-mode \
    >"$scratch/shell.log" 2>&1 &
shell_pid=$!

# Runs JavaScript in the shell; prints what it gives back, as JSON.
shell_eval() {
    gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.gnome.Shell.Eval "$1" 2>/dev/null
}
shell_started() {
    kill -0 "$shell_pid" 2>/dev/null || { tail -n 20 "$scratch/shell.log"; fail "GNOME Shell ended"; }
    [ "$(shell_eval 'Main.layoutManager._startingUp')" = "(true, 'false')" ]
}
wait_until shell_started || fail "GNOME Shell did not start"

shell_eval 'Main.overview.show(); Main.overview.searchEntry.set_text("nat")' >/dev/null
results='(() => {
    const search = Main.overview._overview._controls._searchController._searchResults;
    const glosk = search._providers.find(p => p.appInfo && p.appInfo.get_id() === "glosk.desktop");
    if (!glosk) return "no provider";
    return Object.values(glosk.display._resultDisplays)
        .filter(d => d.metaInfo).map(d => d.metaInfo.name + ": " + d.metaInfo.description)
        .sort().join("; ");
})()'
shown() {
    shown=$(shell_eval "$results")
    case $shown in *NATO*) return 0 ;; esac
    return 1
}
wait_until shown || fail "the overview showed no Glosk results for nat: $shown"
echo "The overview's Glosk results for \"nat\": $shown"
expected="(true, '\"NAT: Network Address Translation; NATO: North Atlantic Treaty Organization\"')"
[ "$shown" = "$expected" ] || fail "the overview's results are not NAT and NATO with their meanings"
echo "PASS: GNOME Shell's overview shows Glosk's results, named by acronym and meaning"
