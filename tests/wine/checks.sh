#!/usr/bin/env bash
# Runs Glosk for Windows from its portable zip under Wine, in a private X server and session bus
# with a Wine prefix of its own, and checks in a real window what the Linux end-to-end tests check:
# the window captioned "Glosk", the data file's date in the Windows locale's short date format,
# a search, the Info and Help dialogs, the website handed to the desktop, a data file found in
# other capitals, and a missing one. Pictures of the main window and of Help go to OUTPUT-FOLDER.
#
#   checks.sh ZIP WEBSITE OUTPUT-FOLDER
set -euo pipefail
tests=$(cd "$(dirname "$0")" && pwd)
. "$tests/../../scripts/lib/common.sh"
. "$root/scripts/lib/windows.sh"
. "$root/scripts/lib/xsession.sh"
zip=$1
url=$2
output=$3

scratch=$(mktemp -d)
export WINEPREFIX="$scratch/wine" WINEDEBUG=-all
at_exit 'wineserver -k 2>/dev/null || true; stop_session; rm -rf "$scratch"'
unzip -q "$zip" -d "$scratch"
folder=$(dirname "$(echo "$scratch"/glosk-*/glosk.exe)")
mkdir -p "$output"

# Wine hands web addresses to the desktop's xdg-open.
opened="$scratch/opened"
stand_in_for_xdg_open "$scratch" "$opened"

start_session
prepare_wine_prefix

wine_window() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

wine_window_shown() {
    [ -n "$(wine_window "$1")" ]
}

# Waits for a window of the program captioned as the pattern says, and prints its id.
wait_for_wine_window() {
    wait_until wine_window_shown "$1" || true
    local window
    window=$(wine_window "$1")
    [ -n "$window" ] || fail "no window captioned $1 came up"
    echo "$window"
}

clipboard_is() {
    [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]
}

start_glosk() {
    (cd "$folder" && setsid -f wine glosk.exe >/dev/null 2>&1)
    window=$(wait_for_wine_window '^Glosk$')
    sleep 1
    xdotool windowfocus --sync "$window"
}

stop_glosk() {
    wineserver -k
    wineserver --wait
}

# Copies the selected row: Tab takes the focus from the search box to the list.
copy_selected_row() {
    xdotool key Tab ctrl+c
}

# The search, found in the sample list beside the program; the dialogs; the link.
start_glosk
xdotool type nat
xdotool key Return
sleep 0.5
import -window "$window" "$output/glosk-windows.png"
copy_selected_row
nat=$(grep -a -m1 '^NAT;' "$folder/glosk.dat" | tr -d '\r' | tr ';' '\t')
wait_until clipboard_is "$nat" || fail "Enter on NAT did not select the row NAT"
echo "ok: the window Glosk came up, and a search for NAT selects $(echo "$nat" | cut -f1)"

xdotool mousemove --window "$window" 19 18 click 1
info=$(wait_for_wine_window '^Info$')
xdotool windowfocus --sync "$info" key Return
echo "ok: the Info button opens Info"

xdotool windowfocus --sync "$window" key F1
help=$(wait_for_wine_window '^Help$')
sleep 0.5
import -window "$help" "$output/glosk-windows-help.png"
xdotool windowfocus --sync "$help" key Tab Return
wait_until [ -f "$opened" ] || fail "the website's link handed nothing to the desktop"
[ "$(cat "$opened")" = "$url" ] || fail "the link handed $(cat "$opened") to the desktop, not $url"
echo "ok: F1 opens Help, whose link hands $url to the desktop"
stop_glosk

# A list named in other capitals, its date in the Windows locale's short date format. The status
# bar's date panel is read from a picture, enlarged for the reading.
rm "$folder/glosk.dat"
printf 'NASA;National Aeronautics and Space Administration\r\nNATO;North Atlantic Treaty Organization\r\n' \
    >"$folder/GLOSK.DAT"
touch -d '2000-03-14 12:00' "$folder/GLOSK.DAT"
format=$(wine reg query 'HKCU\Control Panel\International' /v sShortDate 2>/dev/null |
    awk '/sShortDate/ { print $NF }' | tr -d '\r')
date=$(echo "${format:-M/d/yyyy}" | sed -e 's/yyyy/2000/; s/yy/00/; s/MM/03/; s/M/3/; s/dd/14/; s/d/14/')
start_glosk
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window "$window" "$scratch/window.png"
convert "$scratch/window.png" -crop "$((WIDTH - 220))x19+220+$((HEIGHT - 19))" -resize 400% \
    -colorspace Gray "$scratch/status.png"
status=$(tesseract "$scratch/status.png" - --psm 7 2>/dev/null | grep -o 'Datafile: [0-9][0-9./-]*' || true)
[ "$status" = "Datafile: $date" ] ||
    fail "the status bar reads \"$status\", not \"Datafile: $date\" (the short date format $format)"
xdotool type nat
xdotool key Return
copy_selected_row
wait_until clipboard_is "$(printf 'NATO\tNorth Atlantic Treaty Organization')" ||
    fail "GLOSK.DAT beside glosk.exe was not read"
echo "ok: GLOSK.DAT is read, and the status bar reads \"$status\" (Wine's short date format $format)"
stop_glosk

# No list.
rm "$folder/GLOSK.DAT"
start_glosk
copy_selected_row
wait_until clipboard_is "$(printf '\tGLOSK.DAT is missing')" ||
    fail "with no data file, the first row is not \"GLOSK.DAT is missing\""
echo "ok: with no data file the list says GLOSK.DAT is missing"
stop_glosk
echo "PASS: Glosk for Windows under Wine"
