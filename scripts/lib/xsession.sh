# Helpers for tests that run the real executable under Xvfb; sourced by the test scripts.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

start_x() {
    for display in $(seq 90 140); do
        [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] && continue
        Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb_pid=$!
        DISPLAY=":$display"
        export DISPLAY
        for _ in $(seq 50); do
            xdpyinfo >/dev/null 2>&1 && return 0
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
    done
    fail "no X server would start"
}

stop_x() {
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
    return 0
}

# Starts a program in the background; its pid is in program_pid.
start_program() {
    QT_QPA_PLATFORM=xcb "$@" >/dev/null 2>&1 &
    program_pid=$!
}

stop_program() {
    [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null
    return 0
}

# Prints the id of the program's visible window whose caption matches the pattern.
wait_for_window() {
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --pid "$program_pid" --name "$1" 2>/dev/null | head -n 1)
        [ -n "$window" ] && { echo "$window"; return 0; }
        kill -0 "$program_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
