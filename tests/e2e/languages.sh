#!/bin/sh
# Starts the built executable under German, French and the C locale (LANG, as a desktop session
# sets it) and reads what it shows off the screen (tesseract, each picture enlarged): the grid and
# the status bar without a list, the list's context menu, the help (its own window, apart from the
# grid behind it, whose selected row beside the help's first line misleads the reading) and the
# error box's text.
# German and French show Glosk's translations; the C locale the design's English texts.
set -eu
. "$(dirname "$0")/../../scripts/lib/xsession.sh"

copy_program_to_scratch "$1"
at_exit 'stop_program; stop_session; rm -rf "$folder"'
# Root reads any file whatever its modes; without these two capabilities it is held to them.
held_to_modes=""
[ "$(id -u)" -eq 0 ] && held_to_modes="setpriv --bounding-set=-dac_override,-dac_read_search"
start_session

# Prints the text tesseract reads in a picture of the window, or of the whole screen, enlarged.
read_screen() {
    import -window "${1:-root}" "$folder/screen.png"
    convert "$folder/screen.png" -resize 300% -colorspace Gray "$folder/large.png"
    tesseract "$folder/large.png" - -l "$ocr_language" 2>/dev/null | tr '\n' ' '
}

# Fails unless each text, given after the place it is looked for, is read on the screen.
expect_read() {
    what=$1 screen=$2
    shift 2
    for text in "$@"; do
        case $screen in *"$text"*) ;; *) fail "$language: $what does not read \"$text\": $screen" ;; esac
    done
}

# Starts Glosk in the folder's state, under the language given, and waits for its window.
start_glosk() {
    LANG=$language LANGUAGE='' LC_ALL='' start_program $held_to_modes "$folder/glosk"
    window=$(wait_for_window '^Glosk$') || fail "$language: the window did not come up"
    xdotool windowfocus --sync "$window"
}

check_language() {
    language=$1 ocr_language=$2 missing=$3 copy=$4 help_caption=$5 help=$6 unreadable=$7
    rm -f "$folder/glosk.dat"
    start_glosk
    sleep 1
    expect_read "the window without a list" "$(read_screen "$window")" "$missing"
    xdotool key Tab shift+F10
    sleep 1
    expect_read "the list's context menu" "$(read_screen)" "$copy"
    xdotool key Escape F1
    dialog=$(wait_for_window "^$help_caption\$") || fail "$language: F1 showed no $help_caption"
    sleep 1
    expect_read "the help" "$(read_screen "$dialog")" "$help"
    stop_program
    wait "$program_pid" 2>/dev/null || true

    printf 'NASA;National Aeronautics and Space Administration\r\n' >"$folder/glosk.dat"
    chmod 000 "$folder/glosk.dat"
    start_glosk
    box=$(wait_for_window '^Acronym$') || fail "$language: no error box came up"
    sleep 1
    expect_read "the error box" "$(read_screen "$box")" "$unreadable"
    stop_program
    wait "$program_pid" 2>/dev/null || true
    rm -f "$folder/glosk.dat"
    echo "ok: $language"
}

check_language de_DE.UTF-8 deu "GLOSK.DAT fehlt" Kopieren Hilfe "Geben Sie das Akronym" "kann nicht"
check_language fr_FR.UTF-8 fra "GLOSK.DAT est introuvable" Copier Aide "Tapez" Impossible
check_language C.UTF-8 eng "GLOSK.DAT is missing" Copy Help "(part of) the acronym and press ENTER" \
    "Cannot open file"
echo "PASS: Glosk speaks German, French, and the design's English"
