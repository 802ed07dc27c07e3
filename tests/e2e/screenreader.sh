#!/bin/sh
# Runs the built executable in a real X server with its accessibility switched on, as a screen
# reader finds it, and checks over AT-SPI what it tells of a search, of keys in the search box and
# the list, and of the dialog's link (screenreader.py). The accessibility bus is started by the
# test's own session bus and ends with it.
set -eu
. "$(dirname "$0")/../../scripts/lib/xsession.sh"

copy_program_to_scratch "$1"
url=$2
printf 'NASA;National Aeronautics and Space Administration\r\nNATO;North Atlantic Treaty Organization\r\nUN;United Nations\r\nEU;European Union\r\n' >"$folder/glosk.dat"

# The program asks the desktop's xdg-open to open the website.
opened="$folder/opened"
stand_in_for_xdg_open "$folder" "$opened"

start_session
ready="$folder/listening"
/usr/bin/python3 "$(dirname "$0")/screenreader.py" "$ready" "$opened" "$url" &
listener=$!
at_exit 'kill "$listener" 2>/dev/null || true; stop_program; stop_session; rm -rf "$folder"'
wait_until [ -f "$ready" ] || fail "the listener did not start"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON
start_program "$folder/glosk"
wait "$listener" || fail "a screen reader does not hear what it should"
