#!/bin/sh
# Starts the built executable where no thread of its own can start (a preloaded library refuses
# them; Qt's threads start): the list is read all the same, no error box comes, and the program
# answers: Enter finds a row, Tab goes into the list, and Ctrl+C there copies the row.
set -eu
. "$(dirname "$0")/../../scripts/lib/xsession.sh"

program=$1 refuser=$2
copy_program_to_scratch "$program"
printf '%s\r\n' 'NASA;National Aeronautics and Space Administration' 'UN;United Nations' \
    >"$folder/glosk.dat"
start_session
# The refuser comes before AddressSanitizer's runtime, in a build that has it.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 LD_PRELOAD=$refuser \
    start_program "$folder/glosk"
window=$(wait_for_window '^Glosk$') || fail "the window did not come up"
xdotool windowfocus --sync "$window"
xdotool type --delay 20 un
xdotool key Return Tab ctrl+c
copied_row() {
    [ "$(clipboard_text)" = "$(printf 'UN\tUnited Nations')" ]
}
wait_until copied_row || fail "the list's row UN was not copied: $(clipboard_text)"
[ -z "$(shown_window '^Acronym$')" ] || fail "an error box came up"
grep -q 'refused a thread' "$program_log" || fail "no thread start was refused"
echo "PASS: with no thread to be had, the list is read and Glosk answers"
