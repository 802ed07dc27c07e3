#!/bin/sh
# Looking up what is selected in another program: a real X client (xclip) owns the primary
# selection, or the clipboard alone, and `glosk --look-up-selection`, the command a desktop's
# shortcut key runs, brings Glosk to the row of its acronym, the acronym in the search box: Glosk
# not running (the command starts it) and running (the command hands over to it and ends), one
# window either way; and so does the key the running Glosk holds, Super+Alt+G. An owner of the
# selection that never answers, bad selections (10 MB, binary data) and 100 presses in a row leave
# one window that answers. Glosk is read as a screen reader reads it.
set -eu
. "$(dirname "$0")/../../scripts/lib/xsession.sh"
. "$(dirname "$0")/installedglosk.sh"

copy_program_to_scratch "$1"
printf '%s\r\n' 'NASA;National Aeronautics and Space Administration' \
    'NATO;North Atlantic Treaty Organization' 'NAT;Network Address Translation' \
    'R&D;Research and development' >"$folder/glosk.dat"
prefix=$folder

# The accessibility bus, which the session bus starts, reads the desktop's settings schemas; Glosk
# hands everything to it, as it does under a screen reader.
XDG_DATA_DIRS=/usr/share
GSETTINGS_BACKEND=memory
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_DATA_DIRS GSETTINGS_BACKEND QT_LINUX_ACCESSIBILITY_ALWAYS_ON
start_session
silent_owner=""
at_exit 'stop_program; [ -z "$silent_owner" ] || kill "$silent_owner" 2>/dev/null || true
    pkill -f "^xclip -selection" || true; stop_session; rm -rf "$folder"'

# Makes xclip, a real X client, the owner of the selection given with the text given, and waits
# until the selection reads so.
select_text() {
    printf '%s' "$2" | xclip -selection "$1" -i
    wait_until [ "$(xclip -selection "$1" -o 2>/dev/null)" = "$2" ] ||
        fail "xclip did not take the $1 selection"
}
# Ends every owner of the selections: none is left.
select_nothing() {
    pkill -f "^xclip -selection" || true
    wait_until [ -z "$(xclip -selection primary -o 2>/dev/null)$(xclip -selection clipboard -o 2>/dev/null)" ] ||
        fail "a selection still has an owner"
}
shows() {
    case $(glosk_state "$program_pid") in "selected=$1 box=$2 focused="*) return 0 ;; esac
    return 1
}
expect_shown() {
    wait_until shows "$1" "$2" || fail "$3: Glosk shows $(glosk_state "$program_pid" | cut -c1-200)"
}
one_window() {
    [ "$(pgrep -c -f "^$folder/glosk")" -eq 1 ] &&
        [ "$(xdotool search --onlyvisible --name '^Glosk$' 2>/dev/null | wc -l)" -eq 1 ]
}
look_up() {
    QT_QPA_PLATFORM=xcb "$folder/glosk" --look-up-selection >/dev/null 2>&1 ||
        fail "glosk --look-up-selection ended with $?"
}

select_text primary '(NATO),'
start_program "$folder/glosk" --look-up-selection
wait_for_window '^Glosk$' >/dev/null || fail "the window did not come up"
expect_shown NATO NATO "the selection (NATO), with Glosk not running"
one_window || fail "not one Glosk window"
echo "ok: Glosk not running: the command starts it with NATO in the box and its row selected"

select_text primary ' NAT '
look_up
expect_shown NATO NAT "the selection \" NAT \" with Glosk running"
one_window || fail "not one Glosk window once the command handed over"
echo "ok: Glosk running: the command hands over, and Glosk has NAT in the box and its first row, NATO"

select_text primary 'R&D.'
look_up
expect_shown 'R&D' 'R&D' "the selection R&D."
echo "ok: R&D. gives R&D"

select_nothing
select_text clipboard 'nasa.'
look_up
expect_shown NASA NASA "the clipboard alone, nasa."
echo "ok: with no primary selection, the clipboard's nasa. gives NASA"

select_nothing
look_up
expect_shown NASA NASA "nothing selected"
echo "ok: with nothing selected, Glosk comes forward as it was"

# An owner of the primary selection that never answers: Glosk waits a bounded time for it, and
# then looks up what the clipboard holds, as with no selection.
select_nothing
select_text clipboard 'nat'
/usr/bin/python3 -c '
import sys, time
from Xlib import X, Xatom, display
shown = display.Display()
window = shown.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
window.set_selection_owner(Xatom.PRIMARY, X.CurrentTime)
shown.sync()
print("owner", flush=True)
time.sleep(3600)
' >"$folder/silent-owner" &
silent_owner=$!
wait_until grep -q owner "$folder/silent-owner" || fail "the silent owner did not take the selection"
look_up
expect_shown NATO NAT "an owner of the selection that never answers"
one_window || fail "not one Glosk window after an owner that never answers"
kill "$silent_owner"
echo "ok: an owner of the selection that never answers: Glosk looks up the clipboard's nat after a bounded wait"

head -c 10000000 /dev/zero | tr '\0' 'N' | xclip -selection primary -i
look_up
expect_shown NATO "$(head -c 32767 /dev/zero | tr '\0' 'N')" "a selection of 10 MB"
head -c 100000 /dev/urandom | xclip -selection primary -i -t application/octet-stream
look_up
one_window || fail "not one Glosk window after a binary selection"
echo "ok: a selection of 10 MB fills the box to its length, and one of binary data harms nothing"

select_text primary '“NASA”'
xdotool key super+alt+g
expect_shown NASA NASA "the key Glosk holds, Super+Alt+G, on NASA in curly quotes"
select_text primary 'nat,'
xdotool keydown Caps_Lock key super+alt+g keyup Caps_Lock
expect_shown NATO NAT "Super+Alt+G with Caps Lock on"
echo "ok: Super+Alt+G, which the running Glosk holds, looks the selection up, Caps Lock on or off"

select_text primary 'NATO'
xdotool key --repeat 100 --delay 0 super+alt+g
for _ in $(seq 10); do
    look_up
done
expect_shown NATO NATO "100 presses of the key in a row, then 10 commands"
one_window || fail "not one Glosk window after 100 presses"
echo "ok: 100 presses of Super+Alt+G in a row, and 10 commands, leave one window, on NATO"
