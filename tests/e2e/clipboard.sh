#!/bin/sh
# With a clipboard manager on the display, as a desktop has one: text copied in Glosk can still be
# pasted once Glosk has ended, also when Ctrl+Q ends it while the system holds up the read of its
# list (strace holds the read far longer than any wait here). First with a list read at once, which
# checks the test's own manager.
set -eu
. "$(dirname "$0")/../../scripts/lib/xsession.sh"

program=$1
manager_script=$(dirname "$0")/clipboardmanager.py
hold_seconds=$((2 * hang_guard_seconds))
copy_program_to_scratch "$program"
manager=""
at_exit 'stop_tracer; stop_program; [ -z "$manager" ] || kill "$manager" 2>/dev/null; stop_session; rm -rf "$folder"'
printf 'NASA;National Aeronautics and Space Administration\r\n' >"$folder/glosk.dat"
start_session

start_manager() {
    status=$folder/manager.status
    : >"$status"
    "$manager_script" "$status" &
    manager=$!
    wait_until written_or_ended "$status" "$manager" '^ready$' && kill -0 "$manager" 2>/dev/null ||
        fail "the clipboard manager did not start"
}

stop_manager() {
    kill "$manager" 2>/dev/null || true
    wait "$manager" 2>/dev/null || true
    manager=""
}

# Types a text into the search box, copies it and ends Glosk with Ctrl+Q.
copy_and_quit() {
    window=$(wait_for_window '^Glosk$') || fail "$1: the window did not come up"
    xdotool windowfocus --sync "$window"
    xdotool type --delay 20 "$2"
    xdotool key ctrl+a ctrl+c ctrl+q
}

expect_pasted() {
    wait_until grep -q -x saved "$status" || fail "$1: the clipboard manager got no text from Glosk"
    pasted=$(clipboard_text) || fail "$1: nothing could be pasted"
    [ "$pasted" = "$2" ] || fail "$1: pasted \"$pasted\", not \"$2\""
    echo "ok: $1: \"$pasted\" pasted after Glosk ended"
}

start_manager
start_program "$folder/glosk"
copy_and_quit "a list read at once" nasa
wait_until program_ended || fail "Ctrl+Q did not end Glosk"
expect_pasted "a list read at once" NASA
stop_manager

start_manager
start_held_program "$folder/glosk.dat" pread64 1 $((hold_seconds * 1000000)) "$folder/glosk"
copy_and_quit "a list whose read is held" natO
wait_until held_program_ended || fail "Ctrl+Q did not end Glosk while its read was held"
expect_pasted "a list whose read is held" NATO
stop_tracer
stop_manager
echo "PASS: what Glosk copied stays on the clipboard after Glosk ends"
