#!/bin/sh
# One Glosk a session, as the desktop starts it from its installed files: the desktop entry's
# command, run while Glosk runs, brings that Glosk's window forward and ends at once, with no
# window of its own; the desktop's own way of starting the entry (over the session bus, as GNOME
# does) does the same, and starts Glosk by the bus's service file when none runs; so does the
# command once the program file is replaced, as a package's upgrade replaces it. A start with other
# data folders or another file of lists, and a copy of the program elsewhere, which show other
# lists, run on their own, each with its own list, read as a screen reader reads it.
set -eu
build=$1
. "$(dirname "$0")/../../scripts/lib/xsession.sh"
. "$(dirname "$0")/installedglosk.sh"

scratch=$(mktemp -d)
at_exit 'stop_glosks; stop_session; rm -rf "$scratch"'
prefix=$scratch/usr
cmake --install "$build" --prefix "$prefix" >/dev/null
printf 'NASA;National Aeronautics and Space Administration\r\n' >"$prefix/share/glosk/glosk.dat"
entry=$(ls "$prefix"/share/applications/*.desktop)
# The entry's own command, not its action's.
command=$(sed -n 's/^Exec=//p' "$entry" | head -n 1)

# The accessibility bus, which the session bus starts, reads the desktop's settings schemas; Glosk
# hands everything to it, as it does under a screen reader.
XDG_DATA_DIRS=$prefix/share:/usr/share
XDG_DATA_HOME=$scratch/home
GSETTINGS_BACKEND=memory
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_DATA_DIRS XDG_DATA_HOME GSETTINGS_BACKEND QT_LINUX_ACCESSIBILITY_ALWAYS_ON
start_session
# The starts here read the folders that the starts of the session bus read.
XDG_DATA_DIRS=$prefix/share:/usr/share
XDG_DATA_HOME=$scratch/home
PATH=$prefix/bin:$PATH
QT_QPA_PLATFORM=xcb
export XDG_DATA_DIRS XDG_DATA_HOME PATH QT_QPA_PLATFORM

windows() {
    xdotool search --onlyvisible --name '^Glosk$' 2>/dev/null | wc -l
}
# The processes of the test's own programs, however they were started.
glosk_pids() {
    for pid in $(pgrep -x glosk); do
        case $(readlink "/proc/$pid/exe") in "$scratch"/*) echo "$pid" ;; esac
    done
}
glosks() {
    glosk_pids | wc -l
}
stop_glosks() {
    for pid in $(glosk_pids); do kill "$pid" 2>/dev/null || true; done
}
no_glosk() {
    [ "$(glosks)" -eq 0 ]
}
one_window() {
    [ "$(windows)" -eq 1 ] && [ "$(glosks)" -eq 1 ]
}
# Prints how long the command took, in milliseconds; fails when it fails.
milliseconds_of() {
    started_ns=$(date +%s%N)
    "$@" || return 1
    echo $((($(date +%s%N) - started_ns) / 1000000))
}

# Starts the desktop entry as GNOME Shell does, by its id: GIO asks the session bus, without
# waiting for the answer, so its message is sent before the script ends.
launch_entry() {
    /usr/bin/python3 -c 'import sys
from gi.repository import Gio
launched = Gio.DesktopAppInfo.new(sys.argv[1]).launch([], None)
Gio.bus_get_sync(Gio.BusType.SESSION).flush_sync(None)
sys.exit(0 if launched else 1)' "$(basename "$entry")"
}

$command >/dev/null 2>&1 &
wait_until one_window || fail "the desktop entry's command did not show one Glosk window"
# The X server reports each window it maps to xev, which says that it listens once it reports a
# property set on the root window.
maps=$scratch/maps
xev -root -event substructure -event property >"$maps" &
xev_pid=$!
listening() {
    xprop -root -f GLOSK_TEST 8s -set GLOSK_TEST listening
    grep -q PropertyNotify "$maps"
}
wait_until listening || fail "xev did not listen"
took=$(milliseconds_of timeout 60 $command) || fail "the second start of $command failed"
sleep 1
kill "$xev_pid"
one_window || fail "the second start left $(windows) windows and $(glosks) Glosks"
! grep -q MapNotify "$maps" || fail "a window flashed up at the second start: $(grep MapNotify "$maps")"
echo "ok: the entry's command, run again, ended after $took ms with no window shown, one window still"

launch_entry || fail "GIO could not start $(basename "$entry")"
sleep 1
one_window || fail "starting the entry over the bus left $(windows) windows and $(glosks) Glosks"
echo "ok: the entry started over the session bus brings the one Glosk forward"

stop_glosks
wait_until no_glosk || fail "Glosk did not end"
launch_entry || fail "GIO could not start $(basename "$entry")"
wait_until one_window || fail "the bus did not start Glosk for the entry"
# The bus starts the program by the full path its service file gives.
[ "$(ps -o args= -p "$(glosk_pids)")" = "$prefix/bin/glosk" ] ||
    fail "Glosk was not started by the session bus"
echo "ok: with no Glosk running, the session bus starts one for the entry"

# As dpkg puts a new program file in place: the running Glosk's own file is then gone.
cp "$prefix/bin/glosk" "$prefix/bin/glosk.new"
mv "$prefix/bin/glosk.new" "$prefix/bin/glosk"
case $(readlink "/proc/$(glosk_pids)/exe") in *" (deleted)") ;; *) fail "the program file was not replaced" ;; esac
timeout 60 $command >/dev/null 2>&1 || fail "the start after the program file was replaced failed"
sleep 1
one_window || fail "a start after the program file was replaced left $(windows) windows and $(glosks) Glosks"
echo "ok: once the program file is replaced, the entry's command still brings the one Glosk forward"

# Shows the selected row of the Glosk of the process given: the first of its list.
selects() {
    case $(glosk_state "$1") in "selected=$2 "*) return 0 ;; esac
    return 1
}
mkdir -p "$scratch/other/glosk"
printf 'UN;United Nations\r\n' >"$scratch/other/glosk/glosk.dat"
XDG_DATA_HOME=$scratch/other $command >/dev/null 2>&1 &
other=$!
two_windows() {
    [ "$(windows)" -eq 2 ]
}
wait_until two_windows || fail "a start with other data folders did not show its own window"
wait_until selects "$other" UN || fail "the start with other data folders shows $(glosk_state "$other")"
first=$(glosk_pids | grep -v -x "$other")
selects "$first" NASA || fail "the first Glosk shows $(glosk_state "$first")"
kill "$other"
wait_until one_window || fail "the start with other data folders did not end"
echo "ok: a start with other data folders runs on its own, with its own list"

mkdir -p "$scratch/other-settings/glosk"
printf 'TEAM;the team\r\n' >"$scratch/team.dat"
printf '%s\n' "$scratch/team.dat" >"$scratch/other-settings/glosk/lists"
XDG_CONFIG_HOME=$scratch/other-settings $command >/dev/null 2>&1 &
other=$!
wait_until two_windows || fail "a start with another file of lists did not show its own window"
kill "$other"
wait_until one_window || fail "the start with another file of lists did not end"
echo "ok: a start whose user names other lists runs on its own"

mkdir "$scratch/copy"
cp "$prefix/bin/glosk" "$scratch/copy/glosk"
"$scratch/copy/glosk" >/dev/null 2>&1 &
wait_until two_windows ||
    fail "a copy of the program elsewhere did not show its own window"
echo "ok: a copy of the program elsewhere shows its own window"
echo "PASS: one Glosk window a session, however the desktop starts it"
