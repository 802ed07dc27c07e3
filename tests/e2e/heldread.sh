#!/bin/sh
# Starts the built executable under strace, which holds a call on the data file far longer than
# any wait here, as a network share or a disk waking up may hold it: the first read of the list,
# or the listing of its folder (the list then found only by its case, GLOSK.DAT). Either way the
# main window comes up while the call is still held, and Ctrl+Q ends the program without waiting
# for it.
set -eu
. "$(dirname "$0")/../../scripts/lib/xsession.sh"

program=$1
hold_seconds=$((2 * hang_guard_seconds))

# Starts Glosk from a new scratch folder with the list of the name given, strace holding the
# first of the calls named on the list itself ("list") or its folder ("folder"), and checks the
# window and Ctrl+Q.
check_held() {
    name=$1 calls=$2 held=$3
    copy_program_to_scratch "$program"
    at_exit 'stop_tracer; stop_program; stop_session; rm -rf "$folder"'
    printf 'NASA;National Aeronautics and Space Administration\r\n' > "$folder/$name"
    path=$folder
    [ "$held" = list ] && path=$folder/$name
    start_session
    start_held_program "$path" "$calls" 1 $((hold_seconds * 1000000)) "$folder/glosk"
    window=$(wait_for_window '^Glosk$') || fail "the window did not come up while $calls was held"
    xdotool windowfocus --sync "$window"
    xdotool key ctrl+q
    wait_until held_program_ended || fail "Ctrl+Q did not end Glosk while $calls was held"
    echo "ok: the window came up, and Ctrl+Q ended Glosk, while $calls on its $held was held"
    stop_tracer
    stop_session
    rm -rf "$folder"
}

check_held glosk.dat pread64 list
check_held GLOSK.DAT getdents64 folder
echo "PASS: a held read or folder listing holds back neither the window nor the end"
