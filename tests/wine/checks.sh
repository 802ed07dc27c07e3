#!/usr/bin/env bash
# Runs Glosk for Windows from its portable zip under Wine, in a private X server and session bus
# with a Wine prefix of its own, and checks in a real window what the Linux end-to-end tests check:
# the window captioned "Glosk", the data file's date in the Windows locale's short date format,
# a search, the Info and Help dialogs, the website handed to the desktop, a data file found in
# other capitals, the user's own list before the sample, and a missing one. Before that, that
# glosk.exe carries its icon, version and manifest, and that glosk-lookup.exe prints the meanings
# of the sample's rows, and those of a list of accented letters in a console whatever its code
# page, in English and in German, and that glosk.exe --version answers. Pictures of the main window and of Help go to
# OUTPUT-FOLDER.
#
#   checks.sh ZIP WEBSITE OUTPUT-FOLDER
set -euo pipefail
tests=$(cd "$(dirname "$0")" && pwd)
. "$tests/../../scripts/lib/common.sh"
. "$root/scripts/lib/windows.sh"
. "$root/scripts/lib/xsession.sh"
. "$tests/wineglosk.sh"
zip=$1
url=$2
output=$3

make_wine_scratch
unzip -q "$zip" -d "$scratch"
folder=$(dirname "$(echo "$scratch"/glosk-*/glosk.exe)")
mkdir -p "$output"

resources=$(wrestool -l "$folder/glosk.exe")
# Qt gives every window of the program the icon named IDI_ICON1.
for kind in "--name='IDI_ICON1' .*\\[type=group_icon" '\[type=version' '^--type=24 '; do
    grep -q -- "$kind" <<<"$resources" || fail "glosk.exe carries no resource $kind"
done
echo "ok: glosk.exe carries its icon (IDI_ICON1), version and manifest:"
echo "$resources" | sed 's/^/    /'

# Wine hands web addresses to the desktop's xdg-open.
opened="$scratch/opened"
stand_in_for_xdg_open "$scratch" "$opened"

start_session
prepare_wine_prefix

# glosk-lookup.exe to a pipe: the sample's row, as the Windows C library ends a line. In a console
# (Wine's, on a terminal of the test's own): a list's accented letters and the euro sign whatever
# the console's code page; the code page itself would show their UTF-8 bytes as other letters.
lookup() {
    local lang=$1
    shift
    LANG=$lang wine "$@" 2>&1 | tr -d '\r'
}
for lang in en_US.UTF-8 de_DE.UTF-8; do
    printed=$(lookup "$lang" "$folder/glosk-lookup.exe" NAT | head -n 1)
    [ "$printed" = "$(row_of NAT "$folder/sample/glosk.dat")" ] ||
        fail "under LANG=$lang glosk-lookup.exe NAT printed \"$printed\""
done
accented=$scratch/accented
cp -r "$folder" "$accented"
printf 'NAT;Network Address Translation\r\n\303\211T\303\211;\303\251t\303\251 \342\202\254\r\n' \
    >"$accented/glosk.dat"
text=$(printf '\303\251t')
for page in 437 850 1252; do
    shown=$(cd "$accented" &&
        script -qc "wine cmd /c 'chcp $page >nul & glosk-lookup.exe $text'" /dev/null </dev/null |
        tr -d '\r' | sed 's/\x1b\[[?0-9;]*[a-zA-Z]//g')
    [ "$shown" = "$(printf '\303\211T\303\211  \303\251t\303\251 \342\202\254')" ] ||
        fail "in a console of code page $page glosk-lookup.exe showed \"$shown\""
done
echo "ok: glosk-lookup.exe NAT prints the sample's row, in English and in German, and accented" \
    "meanings show right in consoles of code pages 437, 850 and 1252"

# glosk.exe --version to a pipe and in a console, though it has no console of its own.
version="glosk (Glosk) $(sed -n 's/^project(Glosk VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")"
piped=$(lookup en_US.UTF-8 "$folder/glosk.exe" --version | head -n 1)
[ "$piped" = "$version" ] || fail "glosk.exe --version to a pipe printed \"$piped\""
in_console=$(cd "$folder" && script -qc "wine cmd /c 'glosk.exe --version'" /dev/null </dev/null |
    tr -d '\r' | sed 's/\x1b\[[?0-9;]*[a-zA-Z]//g' | grep -F 'glosk (Glosk)' | head -n 1)
[ "$in_console" = "$version" ] || fail "glosk.exe --version in a console showed \"$in_console\""
echo "ok: glosk.exe --version prints \"$version\" to a pipe and in a console"

# The search, found in the sample list; the dialogs; the link.
start_glosk "$folder"
xdotool type nat
xdotool key Return
sleep 0.5
import -window "$window" "$output/glosk-windows.png"
xdotool key Tab ctrl+c
nat=$(row_of NAT "$folder/sample/glosk.dat")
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

# The selection looked up. Wine's clipboard is the X server's: glosk.exe --look-up-selection starts
# Glosk on the first row of what the clipboard holds, and a second one hands its look-up to the
# running Glosk; the key that Glosk holds, Ctrl+Shift+Alt+G, has the window with the focus (Wine's
# Notepad) copy its selection, and gives the clipboard back as it was.
first_row() {
    grep -a -i -m1 "^$1" "$folder/sample/glosk.dat" | tr -d '\r' | tr ';' '\t'
}
one_glosk_on() {
    [ "$(xdotool search --onlyvisible --name '^Glosk$' | wc -l)" -eq 1 ] ||
        fail "$2 left more than one window Glosk"
    xdotool windowfocus --sync "$window" key Tab ctrl+c
    wait_until clipboard_is "$(first_row "$1")" || fail "$2 did not select the first row of $1"
}
printf '(NATO),' | xclip -selection clipboard
(cd "$folder" && setsid -f wine glosk.exe --look-up-selection >/dev/null 2>&1)
window=$(wait_for_wine_window '^Glosk$')
one_glosk_on NATO "glosk.exe --look-up-selection with \"(NATO),\" on the clipboard"
printf ' NAT ' | xclip -selection clipboard
(cd "$folder" && wine glosk.exe --look-up-selection >/dev/null 2>&1) ||
    fail "a second glosk.exe --look-up-selection failed"
one_glosk_on NAT "a second glosk.exe --look-up-selection with \" NAT \" on the clipboard"
printf '(NASA).\r\n' >"$scratch/reading.txt"
(cd "$scratch" && setsid -f wine notepad reading.txt >/dev/null 2>&1)
notepad=$(wait_for_wine_window 'reading')
xdotool windowfocus --sync "$notepad" key ctrl+a
printf 'kept' | xclip -selection clipboard
xdotool key ctrl+shift+alt+g
# Wine moves no X focus without a window manager: Glosk's window is over Notepad's, as it comes
# forward.
wait_until window_over "$window" "$notepad" || fail "Ctrl+Shift+Alt+G did not bring Glosk forward"
clipboard_is kept || fail "the look-up left \"$(xclip -o -selection clipboard)\" on the clipboard"
one_glosk_on NASA "Ctrl+Shift+Alt+G over \"(NASA).\" selected in Notepad"
echo "ok: glosk.exe --look-up-selection starts Glosk on the clipboard's acronym and hands over to" \
    "the running one; Ctrl+Shift+Alt+G copies Notepad's selection and gives the clipboard back"
stop_glosk

# The user's own list comes before the sample.
user_lists="$(wine_folder LOCALAPPDATA)/glosk"
mkdir -p "$user_lists"
printf 'NAT;Mine\r\n' >"$user_lists/glosk.dat"
start_glosk "$folder"
search_and_copy nat
wait_until clipboard_is "$(printf 'NAT\tMine')" ||
    fail "%LOCALAPPDATA%\\glosk\\glosk.dat was not read before the sample"
echo "ok: %LOCALAPPDATA%\\glosk\\glosk.dat is read before the sample"
stop_glosk

# The organisation's list in %ProgramData%, and the team's on a share that a UNC path in
# %APPDATA%\glosk\lists names (Wine reaches \\server\share through its prefix's dosdevices/unc):
# every list shows, one's own first, then the named one, then the organisation's.
machine_lists="$(wine_folder ProgramData)/glosk"
mkdir -p "$machine_lists"
printf 'NATO;the organisation\r\n' >"$machine_lists/glosk.dat"
share="$WINEPREFIX/dosdevices/unc/teamserver/acronyms"
mkdir -p "$share"
printf 'NATS;the team\n' >"$share/team.dat"
settings="$(wine_folder APPDATA)/glosk"
mkdir -p "$settings"
printf '%s\r\n' '\\teamserver\acronyms\team.dat' >"$settings/lists"
printed=$(lookup en_US.UTF-8 "$folder/glosk-lookup.exe" nat)
[ "$printed" = "$(printf 'NAT\tMine\nNATS\tthe team\nNATO\tthe organisation')" ] ||
    fail "glosk-lookup.exe nat printed \"$printed\", not the rows of the three lists in order"
start_glosk "$folder"
search_and_copy nats
wait_until clipboard_is "$(printf 'NATS\tthe team')" ||
    fail "the list that \\\\teamserver\\acronyms\\team.dat names was not shown"
echo "ok: %LOCALAPPDATA%'s list, the one a UNC path in %APPDATA%\\glosk\\lists names, and" \
    "%ProgramData%'s show one after another, in glosk.exe and glosk-lookup.exe"
stop_glosk
rm -r "$machine_lists" "$settings/lists"

# A list named in other capitals, beside the program, before the user's; its date in the Windows
# locale's short date format. The status bar's date panel is read from a picture, enlarged for the
# reading.
printf 'NASA;National Aeronautics and Space Administration\r\nNATO;North Atlantic Treaty Organization\r\n' \
    >"$folder/GLOSK.DAT"
touch -d '2000-03-14 12:00' "$folder/GLOSK.DAT"
format=$(wine reg query 'HKCU\Control Panel\International' /v sShortDate 2>/dev/null |
    awk '/sShortDate/ { print $NF }' | tr -d '\r')
date=$(echo "${format:-M/d/yyyy}" | sed -e 's/yyyy/2000/; s/yy/00/; s/MM/03/; s/M/3/; s/dd/14/; s/d/14/')
start_glosk "$folder"
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window "$window" "$scratch/window.png"
convert "$scratch/window.png" -crop "$((WIDTH - 220))x19+220+$((HEIGHT - 19))" -resize 400% \
    -colorspace Gray "$scratch/status.png"
status=$(tesseract "$scratch/status.png" - --psm 7 2>/dev/null | grep -o 'Datafile: [0-9][0-9./-]*' || true)
[ "$status" = "Datafile: $date" ] ||
    fail "the status bar reads \"$status\", not \"Datafile: $date\" (the short date format $format)"
search_and_copy nat
wait_until clipboard_is "$(printf 'NATO\tNorth Atlantic Treaty Organization')" ||
    fail "GLOSK.DAT beside glosk.exe was not read"
echo "ok: GLOSK.DAT is read, and the status bar reads \"$status\" (Wine's short date format $format)"
stop_glosk

# No list.
rm -r "$folder/GLOSK.DAT" "$folder/sample" "$user_lists"
start_glosk "$folder"
xdotool key Tab ctrl+c
wait_until clipboard_is "$(printf '\tGLOSK.DAT is missing')" ||
    fail "with no data file, the first row is not \"GLOSK.DAT is missing\""
echo "ok: with no data file the list says GLOSK.DAT is missing"
stop_glosk

# In German and French, as Wine starts Glosk for a user of those languages.
for language in "de_DE.UTF-8:GLOSK.DAT fehlt:Hilfe" "fr_FR.UTF-8:GLOSK.DAT est introuvable:Aide"; do
    IFS=: read -r lang missing help <<<"$language"
    LANG=$lang start_glosk "$folder"
    xdotool key Tab ctrl+c
    wait_until clipboard_is "$(printf '\t%s' "$missing")" ||
        fail "under LANG=$lang the first row is not \"$missing\""
    xdotool key F1
    dialog=$(wait_for_wine_window "^$help\$") || fail "under LANG=$lang F1 opened no $help"
    xdotool windowfocus --sync "$dialog" key Return
    echo "ok: under LANG=$lang the list says $missing, and F1 opens $help"
    stop_glosk
done
echo "PASS: Glosk for Windows under Wine"
