#!/bin/sh
# Starts the built executable beside a data file it may not read: the main window comes up without
# waiting for the file, then an error box captioned "Acronym"; closing it leaves the window.
set -eu
. "$(dirname "$0")/../../scripts/lib/xsession.sh"

copy_program_to_scratch "$1"
printf 'NASA;National Aeronautics and Space Administration\r\n' > "$folder/glosk.dat"
chmod 000 "$folder/glosk.dat"

# Root reads any file whatever its modes; without these two capabilities it is held to them.
held_to_modes=""
[ "$(id -u)" -eq 0 ] && held_to_modes="setpriv --bounding-set=-dac_override,-dac_read_search"

start_session
start_program $held_to_modes "$folder/glosk"
wait_for_window '^Glosk$' >/dev/null || fail "the main window did not come up"
box=$(wait_for_window '^Acronym$') || fail "no error box captioned Acronym came up"
xdotool windowfocus --sync "$box"
xdotool key Return
box_closed() {
    [ -z "$(shown_window '^Acronym$')" ]
}
wait_until box_closed || fail "the error box did not close"
wait_for_window '^Glosk$' >/dev/null || fail "the main window is gone after the error box"
echo "PASS: the main window came up, then the error box, and the window stays"
