# Watches the X server map top-level windows, for the benchmarks; sourced after xsession.sh.

# Starts xev on the root window, which reports each top-level window as the X server maps it, and
# waits until it listens: it reports a property set on the root window once it does.
start_listening_for_maps() {
    local line=
    coproc MAPS { exec xev -root -event substructure -event property; }
    until [[ $line == PropertyNotify* ]]; do
        xprop -root -f GLOSK_BENCH 8s -set GLOSK_BENCH listening
        read -r -t 0.1 -u "${MAPS[0]}" line || true
    done
}

stop_listening_for_maps() {
    kill "$MAPS_PID"
    wait "$MAPS_PID" 2>/dev/null || true
}

# Waits until xev reports a top-level window mapped (tooltips and menus are override-redirect),
# and prints its id. Polls nothing, so the program has the machine's cores to itself.
wait_for_map() {
    local line mapped=no
    while read -r -t 600 -u "${MAPS[0]}" line; do
        if [[ $mapped == yes && $line == *"override NO"* ]]; then
            line=${line%, override*}
            echo "${line##* }"
            return 0
        fi
        [[ $line == MapNotify* ]] && mapped=yes || mapped=no
    done
    fail "no window came up"
}
