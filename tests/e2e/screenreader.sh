#!/bin/sh
# Runs the built executable in a real X server with its accessibility switched on, as a screen
# reader finds it, and checks over AT-SPI what it tells of a search, of keys in the search box and
# the list, and of the dialog's link (screenreader.py). The accessibility bus is started by the
# test's own session bus and ends with it.
set -eu
. "$(dirname "$0")/../../scripts/lib/xsession.sh"

copy_program_to_scratch "$1"
url=$2
printf 'NASA;National Aeronautics and Space Administration\r\nNATO;North Atlantic Treaty Organization\r\nUN;United Nations\r\nEU;European Union\r\n' >"$folder/glosk.dat"

# Stands in for the desktop's xdg-open, which the program asks to open the website.
mkdir "$folder/bin"
opened="$folder/opened"
cat >"$folder/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$@" >"$opened.part" && mv "$opened.part" "$opened"
EOF
chmod +x "$folder/bin/xdg-open"

start_session
PATH="$folder/bin:$PATH"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export PATH QT_LINUX_ACCESSIBILITY_ALWAYS_ON
start_program "$folder/glosk"
window=$(wait_for_window '^Glosk$') || fail "the main window did not come up"
/usr/bin/python3 "$(dirname "$0")/screenreader.py" "$window" "$opened" "$url" ||
    fail "a screen reader does not hear what it should"
