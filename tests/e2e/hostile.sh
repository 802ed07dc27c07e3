#!/bin/sh
# Starts the built executable beside the worst data files, and checks each time that its main
# window comes up; the wait for it gives up only after the hang guard's minutes.
set -eu
. "$(dirname "$0")/../../scripts/lib/xsession.sh"

copy_program_to_scratch "$1"
writer=""
at_exit 'stop_program; stop_session; [ -z "$writer" ] || kill "$writer" 2>/dev/null; rm -rf "$folder"'
data="$folder/glosk.dat"

make_data() {
    rm -f "$data"
    case $1 in
    sparse) truncate -s 2500M "$data" ;;
    empty-lines) head -c 10000000 /dev/zero | tr '\0' '\n' >"$data" ;;
    long-line) { printf 'X;'; head -c 67108864 /dev/zero | tr '\0' 'm'; } >"$data" ;;
    device) ln -s /dev/zero "$data" ;;
    pipe) mkfifo "$data" ;;
    loop) ln -s "$data" "$data" ;;
    growing)
        : >"$data"
        (while :; do printf 'NASA;National Aeronautics and Space Administration\r\n' >>"$data"; done) &
        writer=$!
        sleep 0.5
        ;;
    esac
}

start_session
for kind in sparse empty-lines long-line device pipe loop growing; do
    make_data "$kind"
    start_program "$folder/glosk"
    wait_for_window '^Glosk$' >/dev/null || fail "$kind: the window did not come up"
    stop_program
    wait "$program_pid" 2>/dev/null || true
    if [ -n "$writer" ]; then
        kill "$writer"
        writer=""
    fi
    echo "ok: $kind"
done
echo "PASS: the window came up beside every hostile data file"
