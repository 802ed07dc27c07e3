#!/bin/sh
# A session bus that takes Glosk's connection and never answers (a socket that never speaks), and
# a dbus-daemon that is stopped: whatever the bus does, the window comes up and Ctrl+Q ends Glosk,
# each start on its own, as with no session bus.
set -eu
. "$(dirname "$0")/../../scripts/lib/xsession.sh"

copy_program_to_scratch "$1"
silent_pid="" stopped_pid=""
at_exit 'stop_buses; stop_program; stop_session; rm -rf "$folder"'
stop_buses() {
    [ -z "$silent_pid" ] || kill "$silent_pid" 2>/dev/null || true
    [ -z "$stopped_pid" ] || { kill -CONT "$stopped_pid" && kill "$stopped_pid"; } 2>/dev/null || true
}
printf 'NASA;National Aeronautics and Space Administration\r\n' >"$folder/glosk.dat"
start_session

/usr/bin/python3 -c '
import socket, sys
listening = socket.socket(socket.AF_UNIX)
listening.bind(sys.argv[1])
listening.listen(16)
taken = []
while True:
    taken.append(listening.accept())
' "$folder/silent" &
silent_pid=$!
silent_listens() {
    [ -S "$folder/silent" ]
}
wait_until silent_listens || fail "the socket that never speaks did not come up"

start_dbus_daemon "the bus to stop"
stopped_pid=$dbus_daemon_pid
stopped=$dbus_daemon_address
kill -STOP "$stopped_pid"

# Starts Glosk on the bus of the address given, and ends it with Ctrl+Q once its window is up.
expect_window_and_end() {
    DBUS_SESSION_BUS_ADDRESS=$1 start_program "$folder/glosk"
    window=$(wait_for_window '^Glosk$') || fail "the window did not come up with $2"
    xdotool windowfocus --sync "$window"
    xdotool key ctrl+q
    wait_until program_ended || fail "Ctrl+Q did not end Glosk with $2"
    echo "ok: the window came up, and Ctrl+Q ended Glosk, with $2"
}
expect_window_and_end "unix:path=$folder/silent" "a bus that never answers"
expect_window_and_end "$stopped" "a bus that is stopped"
echo "PASS: a bus that does not answer holds back neither the window nor the end"
