# Helpers for the tests of an installed Glosk that the session bus starts, installed under
# $prefix; sourced by the test scripts after xsession.sh. What Glosk shows is read as a screen
# reader reads it (lookupstate.py).

# What Glosk shows (lookupstate.py), or the Glosk of the process id given.
glosk_state() {
    /usr/bin/python3 "$(dirname "$0")/lookupstate.py" "$@"
}

glosk_shows() {
    [ "$(glosk_state)" = "$1" ]
}

# Waits until Glosk shows the state given, as lookupstate.py prints it; fails saying what for.
expect_glosk() {
    wait_until glosk_shows "$1" || fail "$2: Glosk shows $(glosk_state), not $1"
}

glosks() {
    pgrep -c -f "^$prefix/bin/glosk\$" || true
}

one_glosk() {
    [ "$(glosks)" -eq 1 ] &&
        [ "$(xdotool search --onlyvisible --name '^Glosk$' 2>/dev/null | wc -l)" -eq 1 ]
}
