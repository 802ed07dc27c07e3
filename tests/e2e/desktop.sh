#!/bin/sh
# Starts the built executable in a real X session and checks what a desktop sees of it: the window
# class that the desktop entry names, F1 opening Help in a dialog kept over the main window, and
# Ctrl+Q ending the program.
set -eu
. "$(dirname "$0")/../../scripts/lib/xsession.sh"

copy_program_to_scratch "$1"
desktop_entry=$2
printf 'NASA;National Aeronautics and Space Administration\r\n' > "$folder/glosk.dat"

start_session
start_program "$folder/glosk"
window=$(wait_for_window '^Glosk$') || fail "no window captioned Glosk came up"

class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p')
entry_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[ -n "$class" ] && [ "$class" = "$entry_class" ] ||
    fail "the window's class \"$class\" is not the desktop entry's \"$entry_class\""

xdotool windowfocus --sync "$window"
xdotool key F1
dialog=$(wait_for_window '^Help$') || fail "F1 did not open Help"
owner=$(xprop -id "$dialog" WM_TRANSIENT_FOR | awk '{ print $NF }')
[ "$((owner))" -eq "$window" ] || fail "the dialog is kept over $owner, not the main window $window"
xdotool windowfocus --sync "$dialog"
xdotool key Return

xdotool windowfocus --sync "$window"
xdotool key ctrl+q
wait_until program_ended || fail "Ctrl+Q did not end the program"
echo "PASS: class $class, Help over the main window, Ctrl+Q quits"
