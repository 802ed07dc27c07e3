#!/bin/sh
# Runs the built executable under strace through a start, a search, the help dialog and Ctrl+Q to
# its own end, and checks that it opened nothing for writing and made, renamed or removed no file.
# Qt's and fontconfig's own caches, the session's runtime folder that Qt makes sure of, and
# /dev/null do not count.
set -eu
. "$(dirname "$0")/../../scripts/lib/xsession.sh"

copy_program_to_scratch "$1"
printf 'NASA;National Aeronautics and Space Administration\r\nNATO;North Atlantic Treaty Organization\r\n' > "$folder/glosk.dat"

start_session
calls=openat,open,creat,truncate,ftruncate,rename,renameat,renameat2,unlink,unlinkat,mkdir,mkdirat,link,linkat,symlink,symlinkat
start_traced_program "$folder/calls.log" "$calls" "$folder/glosk"
window=$(wait_for_window '^Glosk$') || fail "no window captioned Glosk came up"
xdotool windowfocus --sync "$window"
xdotool type nat
xdotool key Return
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 50)) $((Y + 18)) click 1
dialog=$(wait_for_window '^Help$') || fail "the help dialog did not open"
xdotool windowfocus --sync "$dialog"
xdotool key Return
xdotool windowfocus --sync "$window"
xdotool key ctrl+q
wait_until program_ended || fail "Glosk did not end after Ctrl+Q"
stop_traced_program

writes=$(grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|creat\(|truncate\(|rename|unlink|mkdir|link\(|linkat\(' "$folder/calls.log" |
    grep -v -E "\"/dev/null\"|fontconfig|/\\.cache/|\"$XDG_RUNTIME_DIR\"" || true)
[ -z "$writes" ] || fail "Glosk wrote: $writes"
grep -q 'glosk.dat", O_RDONLY' "$folder/calls.log" || fail "strace saw no read of the data file"
echo "PASS: nothing was opened for writing"
