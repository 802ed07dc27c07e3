#!/bin/sh
# Starts the built executable from a scratch folder, with a data file beside it, in a real X
# server, and checks that its main window comes up with the caption "Glosk".
set -eu
. "$(dirname "$0")/../../scripts/lib/xsession.sh"

copy_program_to_scratch "$1"
printf 'NASA;National Aeronautics and Space Administration\r\n' > "$folder/glosk.dat"

start_session
start_program "$folder/glosk"
window=$(wait_for_window '^Glosk$') || fail "no window captioned Glosk came up"
[ "$(xdotool getwindowname "$window")" = "Glosk" ] || fail "the caption is not exactly Glosk"
echo "PASS: the main window came up, captioned Glosk"
