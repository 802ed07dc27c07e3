# Helpers for tests that run the real executable under Xvfb; sourced by the test scripts.
#
# A program under test runs in a private session: an X server and a session bus that the script
# starts and stops itself. It never reaches the user's display or bus, and libdbus never
# autolaunches a bus of its own (which would outlive the program).

# Runs the commands when the script ends, however it ends: a signal, such as a test's time-out,
# ends it through the same commands.
at_exit() {
    trap "$1" EXIT
    trap 'exit 1' HUP INT TERM
}

# How long a wait gives up after: only a guard against a hang, long enough that a slow or busy
# machine never meets it.
hang_guard_seconds=300

# Runs the command every tenth of a second until it succeeds; fails once the hang guard's time
# has passed.
wait_until() {
    local deadline=$(($(date +%s) + hang_guard_seconds))
    until "$@"; do
        [ "$(date +%s)" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${tracer_pid:-}" ]; then
        echo "Processes under strace (pid $tracer_pid):" >&2
        ps -o pid,ppid,stat,args --ppid "$tracer_pid" >&2 || true
    fi
    if [ -s "${program_log:-}" ]; then
        echo "The program printed:" >&2
        cat "$program_log" >&2
    fi
    exit 1
}

# Starts the private session: an X server, a session bus and a runtime folder of its own (where
# the accessibility bus that the session bus starts puts its socket, which is named only by the
# display's number), and data and settings folders that do not exist, so that the program finds
# no data file of the user's or the system's, and no list the user names; a test that wants some
# sets XDG_DATA_HOME, XDG_DATA_DIRS and XDG_CONFIG_HOME after this.
start_session() {
    runtime_folder=$(mktemp -d)
    XDG_RUNTIME_DIR=$runtime_folder
    export XDG_RUNTIME_DIR
    start_x
    start_bus
    XDG_DATA_HOME=/nonexistent/glosk-tests/user
    XDG_DATA_DIRS=/nonexistent/glosk-tests/system
    XDG_CONFIG_HOME=/nonexistent/glosk-tests/settings
    export XDG_DATA_HOME XDG_DATA_DIRS XDG_CONFIG_HOME
}

stop_session() {
    stop_bus
    stop_x
    if [ -n "${runtime_folder:-}" ]; then
        rm -rf "$runtime_folder"
        runtime_folder=""
    fi
}

# Waits until a process started in the background writes a line that matches the pattern into a
# file, then prints that line and removes the file; fails when the process ends first.
first_line_from() {
    local file=$1 pid=$2 pattern=$3
    wait_until written_or_ended "$file" "$pid" "$pattern" && grep -q "$pattern" "$file" || return 1
    head -n 1 "$file"
    rm -f "$file"
}

written_or_ended() {
    grep -q "$3" "$1" || ! kill -0 "$2" 2>/dev/null
}

# Starts Xvfb on a display number it picks itself, free at that moment, and waits until it takes
# clients. Without -noreset the server resets whenever its last client leaves, and a program that
# connects meanwhile is refused.
start_x() {
    local display_file display
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$display_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    display=$(first_line_from "$display_file" "$xvfb_pid" '^[0-9]') || fail "Xvfb would not start"
    DISPLAY=":$display"
    export DISPLAY
    unset WAYLAND_DISPLAY
}

stop_x() {
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    fi
}

# Starts a dbus-daemon of the session bus's kind, named as given, in a process group of its own, so
# that the services it starts on demand (the accessibility bus, say) can be stopped with it; its
# pid is in dbus_daemon_pid and, once it takes clients, its address in dbus_daemon_address.
start_dbus_daemon() {
    local bus_file
    bus_file=$(mktemp)
    setsid dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$bus_file" >/dev/null 2>&1 &
    dbus_daemon_pid=$!
    dbus_daemon_address=$(first_line_from "$bus_file" "$dbus_daemon_pid" '^unix:') ||
        fail "$1 would not start"
}

# Starts the session bus, and waits until it takes clients.
start_bus() {
    start_dbus_daemon "the session bus"
    bus_pid=$dbus_daemon_pid
    DBUS_SESSION_BUS_ADDRESS=$dbus_daemon_address
    export DBUS_SESSION_BUS_ADDRESS
    unset AT_SPI_BUS_ADDRESS
}

stop_bus() {
    if [ -n "${bus_pid:-}" ]; then
        kill -- "-$bus_pid" 2>/dev/null || kill "$bus_pid" 2>/dev/null || true
        wait "$bus_pid" 2>/dev/null || true
        bus_pid=""
    fi
}

# Copies an executable as glosk into a new scratch folder, named in folder; when the script ends,
# the program and the X server are stopped and the folder removed.
copy_program_to_scratch() {
    folder=$(mktemp -d)
    at_exit 'stop_program; stop_session; rm -rf "$folder"'
    cp "$1" "$folder/glosk"
}

# Puts a stand-in for the desktop's xdg-open first on PATH, in FOLDER/bin: it writes the
# addresses it is asked to open to the file named, as one whole write.
stand_in_for_xdg_open() {
    local bin=$1/bin opened=$2
    mkdir -p "$bin"
    cat >"$bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$@" >"$opened.part" && mv "$opened.part" "$opened"
EOF
    chmod +x "$bin/xdg-open"
    PATH="$bin:$PATH"
    export PATH
}

# Starts a program in the background; its pid is in program_pid, its output in program_log.
start_program() {
    program_log=$(mktemp)
    QT_QPA_PLATFORM=xcb "$@" >"$program_log" 2>&1 &
    program_pid=$!
}

# Starts a program under strace, which writes the calls named (strace's -e trace=) to a log;
# program_pid is the program's pid, tracer_pid strace's. Each thread's calls go to a file
# of their own while the program runs, so that a call is never split by another thread's; the log
# holds them all once stop_traced_program has returned.
start_traced_program() {
    local calls=$2
    traced_log=$1
    shift 2
    start_program strace -ff -qq -e trace="$calls" -o "$traced_log" "$@"
    follow_traced_program "$(basename "$1")"
}

# Starts a program under strace, which holds the nth of the calls named on the path given for the
# microseconds given, as a network share or a disk waking up may hold a call:
#   start_held_program PATH CALLS NTH MICROSECONDS PROGRAM [ARGUMENTS...]
# program_pid is the program's pid, tracer_pid strace's.
start_held_program() {
    local path=$1 calls=$2 nth=$3 microseconds=$4
    shift 4
    start_program strace -f -qq -o /dev/null -P "$path" -e trace="$calls" \
        -e inject="$calls:delay_enter=$microseconds:when=$nth" "$@"
    follow_traced_program "$(basename "$1")"
}

# strace forks short-lived children of its own at start, so the program is the child that bears
# its name.
follow_traced_program() {
    tracer_pid=$program_pid
    wait_until pgrep -P "$tracer_pid" -x "$1" >/dev/null || fail "strace did not start $1"
    program_pid=$(pgrep -P "$tracer_pid" -x "$1")
}

# Whether a program started by start_held_program has ended: it is gone, or it is a zombie that
# strace keeps from being reaped while it holds the program's call.
held_program_ended() {
    program_ended || [ "$(ps -o stat= -p "$program_pid" | cut -c1)" = Z ]
}

# Ends strace at once, which would hold its program's call until its time is up, and so the
# program.
stop_tracer() {
    if [ -n "${tracer_pid:-}" ]; then
        kill -KILL "$tracer_pid" 2>/dev/null || true
        wait "$tracer_pid" 2>/dev/null || true
        tracer_pid=""
    fi
}

# Ends the traced program and, once it has gone, strace, which then lets go of anything the
# program may have started; the log holds every call once this has returned.
stop_traced_program() {
    stop_program
    wait_until program_ended || true
    kill "$tracer_pid" 2>/dev/null || true
    wait "$tracer_pid" 2>/dev/null || true
    cat "$traced_log".* >"$traced_log"
}

# Runs the program under strace until its main window comes up, then ends it; fails unless it
# read the data file given.
expect_data_file_read() {
    local program=$1 data_file=$2 log
    log=$(mktemp -d)/calls.log
    start_traced_program "$log" openat "$program"
    wait_for_window '^Glosk$' >/dev/null || fail "$program: the main window did not come up"
    stop_traced_program
    grep -q -F "\"$data_file\", O_RDONLY" "$log" ||
        fail "$program did not read $data_file"
    rm -rf "$(dirname "$log")"
}

program_ended() {
    ! kill -0 "$program_pid" 2>/dev/null
}

stop_program() {
    if [ -n "${program_pid:-}" ]; then
        kill "$program_pid" 2>/dev/null || true
    fi
    if [ -n "${program_log:-}" ]; then
        rm -f "$program_log"
    fi
}

# Prints the text on the clipboard; gives up after ten seconds when its owner does not answer.
clipboard_text() {
    timeout 10 xclip -o -selection clipboard 2>/dev/null
}

# Prints the id of the program's visible window whose caption matches the pattern, once there is
# one; fails when the program ends first.
wait_for_window() {
    wait_until window_shown_or_program_ended "$1" || return 1
    if program_ended; then
        echo "The program (pid $program_pid) ended before its window came up." >&2
        return 1
    fi
    shown_window "$1"
}

shown_window() {
    xdotool search --all --onlyvisible --pid "$program_pid" --name "$1" 2>/dev/null | head -n 1
}

window_shown_or_program_ended() {
    [ -n "$(shown_window "$1")" ] || program_ended
}
