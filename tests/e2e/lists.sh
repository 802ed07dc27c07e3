#!/bin/sh
# Several lists at once: the user's own, the administrator's (in XDG_DATA_DIRS) and a list the
# user names on a path that then goes away, as a shared drive does. The window shows the rows of
# all three, read as a screen reader reads them; restarted once the path has gone, the rows of the
# two, and its status bar says that a list is missing, its tip which. glosk-lookup the same.
set -eu
build=$1
. "$(dirname "$0")/../../scripts/lib/xsession.sh"

copy_program_to_scratch "$build/glosk"
cp "$build/glosk-lookup" "$folder/"
home=$folder/home
drive=$folder/drive
mkdir -p "$home/.local/share/glosk" "$home/.config/glosk" "$folder/admin/glosk" "$drive"
printf 'OWN;my own\r\n' >"$home/.local/share/glosk/glosk.dat"
printf 'ORG;the organisation'"'"'s\r\n' >"$folder/admin/glosk/glosk.dat"
printf 'TEAM;the team'"'"'s\n' >"$drive/acronyms.dat"
printf '%s\n' "$drive/acronyms.dat" >"$home/.config/glosk/lists"

# The accessibility bus, which the session bus starts, reads the desktop's settings schemas; Glosk
# hands everything to it, as it does under a screen reader.
XDG_DATA_DIRS=/usr/share
GSETTINGS_BACKEND=memory
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
LANGUAGE=
LC_ALL=C.UTF-8
export XDG_DATA_DIRS GSETTINGS_BACKEND QT_LINUX_ACCESSIBILITY_ALWAYS_ON LANGUAGE LC_ALL
start_session
XDG_DATA_HOME=$home/.local/share
XDG_DATA_DIRS=$folder/admin
XDG_CONFIG_HOME=$home/.config
export XDG_DATA_HOME XDG_DATA_DIRS XDG_CONFIG_HOME

shown() {
    /usr/bin/python3 "$(dirname "$0")/listsshown.py" "$program_pid"
}
shows_rows() {
    shown | grep -q -x "rows=$1"
}
# Starts Glosk and waits until it shows the rows given.
expect_rows() {
    start_program "$folder/glosk"
    wait_for_window '^Glosk$' >/dev/null || fail "the window did not come up"
    wait_until shows_rows "$1" || fail "Glosk shows $(shown | head -n 1), not rows=$1"
}

expect_rows "OWN TEAM ORG"
panel=$(shown | grep '^panel=')
case $panel in *missing*) fail "the status bar says a list is missing: $panel" ;; esac
tip=$(shown | grep '^tip=')
case $tip in *"$drive/acronyms.dat (rows: 1, Datafile: "*) ;; *) fail "the tip does not name the team's list: $tip" ;; esac
echo "ok: the window shows one's own list, the named list and the administrator's, in order"
[ "$("$folder/glosk-lookup" o t)" = "$(printf 'OWN\tmy own\nTEAM\tthe team'"'"'s\nORG\tthe organisation'"'"'s')" ] ||
    fail "glosk-lookup does not print the three lists' rows in order"
echo "ok: glosk-lookup prints the rows of the three lists in order"
stop_program

rm -rf "$drive"
expect_rows "OWN ORG"
panel=$(shown | grep '^panel=')
case $panel in *", a list is missing") ;; *) fail "the status bar does not say a list is missing: $panel" ;; esac
tip=$(shown | grep '^tip=')
case $tip in *"File $drive/acronyms.dat is missing"*) ;; *) fail "the tip does not name the missing list: $tip" ;; esac
echo "ok: with the drive gone, the window shows the two lists and says which list is missing: $panel"
status=0
"$folder/glosk-lookup" o t >"$folder/found" 2>"$folder/errors" || status=$?
[ "$(cat "$folder/found")" = "$(printf 'OWN\tmy own\nORG\tthe organisation'"'"'s')" ] ||
    fail "glosk-lookup does not print the two lists' rows: $(cat "$folder/found")"
grep -q -F "File $drive/acronyms.dat is missing" "$folder/errors" && [ "$status" -eq 2 ] ||
    fail "glosk-lookup does not say that the named list is missing (status $status): $(cat "$folder/errors")"
echo "ok: glosk-lookup prints the two lists' rows and names the missing list, status 2"
