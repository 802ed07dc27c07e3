# Helpers for the checks that run Glosk for Windows under Wine, in a private X server and session
# bus with a Wine prefix of their own; sourced by checks.sh and installer.sh.

# A scratch folder, in scratch, with a Wine prefix of its own; at exit Wine's server stops, the
# session too, and the folder goes.
make_wine_scratch() {
    scratch=$(mktemp -d)
    export WINEPREFIX="$scratch/wine" WINEDEBUG=-all
    at_exit 'wineserver -k 2>/dev/null || true; stop_session; rm -rf "$scratch"'
}

wine_window() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

wine_window_shown() {
    [ -n "$(wine_window "$1")" ]
}

# Waits for a window of the program captioned as the pattern says, and prints its id.
wait_for_wine_window() {
    wait_until wine_window_shown "$1" || true
    local found
    found=$(wine_window "$1")
    [ -n "$found" ] || fail "no window captioned $1 came up"
    echo "$found"
}

# Whether the first window given is over the second: the root window lists its children from the
# top down.
window_over() {
    local order
    order=$(xwininfo -root -children | awk '/^ +0x/ { print $1 }' | while read -r id; do
        printf '%d\n' "$id"
    done | grep -n -x -e "$1" -e "$2" | cut -d: -f2 | tr '\n' ' ')
    [ "$order" = "$1 $2 " ]
}

clipboard_is() {
    [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]
}

# Starts glosk.exe in the folder given; its main window's id is in window.
start_glosk() {
    (cd "$1" && setsid -f wine glosk.exe >/dev/null 2>&1)
    window=$(wait_for_wine_window '^Glosk$')
    sleep 1
    xdotool windowfocus --sync "$window"
}

stop_glosk() {
    wineserver -k
    wineserver --wait
}

# Searches for the text and copies the selected row: Tab takes the focus from the search box to the
# list.
search_and_copy() {
    xdotool type "$1"
    xdotool key Return Tab ctrl+c
}

# The row of the list with the acronym, as a copy of it reads: the acronym, a tab, the meaning.
row_of() {
    grep -a -m1 "^$1;" "$2" | tr -d '\r' | tr ';' '\t'
}

# A Windows folder of the prefix's user, such as %LOCALAPPDATA%, as a path on this machine.
wine_folder() {
    winepath -u "$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')" 2>/dev/null
}
