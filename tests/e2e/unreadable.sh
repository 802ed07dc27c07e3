#!/bin/sh
# Starts the built executable beside a data file it may not read: an error box captioned
# "Acronym" comes first, and the main window opens once the box is closed.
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
box=$(wait_for_window '^Acronym$') || fail "no error box captioned Acronym came up"
[ -z "$(xdotool search --all --onlyvisible --pid "$program_pid" --name '^Glosk$' 2>/dev/null)" ] ||
    fail "the main window opened before the error box was closed"
xdotool windowfocus --sync "$box"
xdotool key Return
wait_for_window '^Glosk$' >/dev/null || fail "the main window did not open after the error box"
echo "PASS: the error box came first, then the main window"
