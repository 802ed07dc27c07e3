#!/bin/sh
# What a program on the session bus may ask of the running Glosk, beyond what the desktop asks: a
# flood of 10,000 show-row calls for a common acronym with a meaning no row holds, each answered,
# leaves the window answering and the last call's row selected; a search text with line ends, and
# one of 30 MiB, goes into the search box as typing could have put it there. Glosk is read as a
# screen reader reads it, between the calls and after them.
set -eu
. "$(dirname "$0")/../../scripts/lib/xsession.sh"
. "$(dirname "$0")/installedglosk.sh"

copy_program_to_scratch "$1"
# 100,000 rows whose acronyms begin with A, and NAT last.
awk 'BEGIN { for (i = 0; i < 100000; i++) printf "A%d;meaning %d\r\n", i, i
    printf "NAT;Network Address Translation\r\n" }' >"$folder/glosk.dat"

# The accessibility bus, which the session bus starts, reads the desktop's settings schemas; Glosk
# hands everything to it, as it does under a screen reader.
XDG_DATA_DIRS=/usr/share
GSETTINGS_BACKEND=memory
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_DATA_DIRS GSETTINGS_BACKEND QT_LINUX_ACCESSIBILITY_ALWAYS_ON
start_session
start_program "$folder/glosk"
wait_for_window '^Glosk$' >/dev/null || fail "the window did not come up"
# Whether Glosk shows the row and box text given selected, wherever the focus is (Xvfb has no
# window manager to give it).
shows() {
    case $(glosk_state) in "selected=$1 box=$2 focused="*) return 0 ;; esac
    return 1
}
expect_shown() {
    wait_until shows "$1" "$2" || fail "$3: Glosk shows $(glosk_state | cut -c1-200)"
}
expect_shown A0 "" "the list at start"

# Sends the calls as fast as the bus takes them, each waited for only once all are sent; reads
# Glosk as a screen reader does while they are under way; prints how many were answered.
/usr/bin/python3 - "$(dirname "$0")/lookupstate.py" >"$folder/flood" <<'PYTHON' ||
import subprocess, sys
from gi.repository import Gio, GLib
bus = Gio.bus_get_sync(Gio.BusType.SESSION)
loop = GLib.MainLoop()
answered = []
def done(connection, result, _):
    try:
        connection.call_finish(result)
        answered.append(True)
    except GLib.Error as error:
        print(error.message, file=sys.stderr)
        answered.append(False)
    if len(answered) == 10000:
        loop.quit()
for row in range(10000):
    cells = GLib.Variant("(xss)", (row, "A", "a meaning that no row holds"))
    bus.call("example.glosk.Glosk", "/example/glosk/Glosk", "org.freedesktop.Application",
             "ActivateAction", GLib.Variant("(sava{sv})", ("show-row", [cells], {})), None,
             Gio.DBusCallFlags.NONE, -1, None, done, None)
    if row == 5000:
        bus.flush_sync(None)
        state = subprocess.run(["/usr/bin/python3", sys.argv[1]], capture_output=True, text=True)
        print("read during the calls:", state.stdout.strip(), file=sys.stderr)
loop.run()
print(sum(answered))
PYTHON
    fail "the calls could not be made"
[ "$(cat "$folder/flood")" = 10000 ] || fail "of 10,000 calls, $(cat "$folder/flood") were answered"
gdbus call --session --dest example.glosk.Glosk --object-path /example/glosk/Glosk \
    --method org.freedesktop.Application.ActivateAction show-row \
    '[<(int64 100000, "NAT", "Network Address Translation")>]' '{}' >/dev/null ||
    fail "the last call was not answered"
expect_shown NAT NAT "the last of 10,001 calls"
echo "ok: 10,000 calls for a row of no meaning, each answered, then the last call's row selected"

search() {
    gdbus call --session --dest example.glosk.Glosk --object-path /example/glosk/Glosk \
        --method org.freedesktop.Application.ActivateAction search "[<'$1'>]" '{}' >/dev/null
}
search "$(printf 'a1\n2')" || fail "the search with a line end was not answered"
expect_shown A1 A1 "a search for a1, a line end and 2"
/usr/bin/python3 -c '
from gi.repository import Gio, GLib
Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
    "example.glosk.Glosk", "/example/glosk/Glosk", "org.freedesktop.Application",
    "ActivateAction", GLib.Variant("(sava{sv})", ("search", [GLib.Variant("s", "nat" * (10 << 20))], {})),
    None, Gio.DBusCallFlags.NONE, -1, None)' || fail "the search of 30 MiB was not answered"
box=$(printf 'NAT%.0s' $(seq 10923) | cut -c1-32767)
expect_shown A1 "$box" "a search of 30 MiB"
echo "ok: a search with a line end, and one of 30 MiB, go into the box as one line of its length"
echo "PASS: many calls, and calls of texts typing cannot give, leave Glosk answering as it should"
