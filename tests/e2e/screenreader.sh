#!/bin/sh
# What a screen reader says of Glosk: Orca, Debian's screen reader, runs in the test's private
# session, on the accessibility bus that the session bus starts, while screenreader.py drives
# Glosk and reads what Orca speaks from its debug log. Nothing is spoken aloud: Orca has no speech
# server to speak through.
set -eu
. "$(dirname "$0")/../../scripts/lib/xsession.sh"

copy_program_to_scratch "$1"
url=$2
printf '%s\r\n' 'NASA;National Aeronautics and Space Administration' \
    'NATO;North Atlantic Treaty Organization' 'NAB;National Association of Broadcasters' \
    'UN;United Nations' 'EU;European Union' >"$folder/glosk.dat"

# The program asks the desktop's xdg-open to open the website.
opened="$folder/opened"
stand_in_for_xdg_open "$folder" "$opened"

start_session
status=0
/usr/bin/python3 "$(dirname "$0")/screenreader.py" "$folder/glosk" "$folder" "$opened" "$url" ||
    status=$?
[ "$status" -eq 0 ] || [ "$status" -eq 77 ] || fail "Orca does not say what it should"
exit "$status"
