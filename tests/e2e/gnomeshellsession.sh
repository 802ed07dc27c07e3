# GNOME Shell itself, headless, for the tests that check what it shows of Glosk; sourced by the
# test scripts after xsession.sh, once the test's session bus runs. The shell runs in its Wayland
# session on a virtual monitor, with a stand-in for logind (python3-dbusmock, run by the system's
# Python) on a bus of the test's own in place of the system bus. stop_gnome_shell ends them.

gnome_shell_pid="" logind_pid="" system_bus_pid=""

# Installs the build under $prefix, with a list of NASA, NATO, NAT and UN as the administrator's;
# entry is the name of its desktop entry.
install_glosk_for_the_shell() {
    cmake --install "$1" --prefix "$prefix" >/dev/null
    printf '%s\r\n' 'NASA;National Aeronautics and Space Administration' \
        'NATO;North Atlantic Treaty Organization' 'NAT;Network Address Translation' \
        'UN;United Nations' >"$prefix/share/glosk/glosk.dat"
    entry=$(basename "$(ls "$prefix"/share/applications/*.desktop)")
}

# A new user's home, whose first start would cover the overview with a warning and start ibus.
make_gnome_shell_home() {
    mkdir -p "$1/.local/share/gnome-shell" "$1/.config/ibus/bus"
    touch "$1/.local/share/gnome-shell/lock-warning-shown"
}

# Starts the shell, with its log in the file given, and waits until it has started.
start_gnome_shell() {
    local log=$1
    start_dbus_daemon "the stand-in system bus"
    system_bus_pid=$dbus_daemon_pid
    DBUS_SYSTEM_BUS_ADDRESS=$dbus_daemon_address
    export DBUS_SYSTEM_BUS_ADDRESS
    /usr/bin/python3 -m dbusmock --system --template logind >"$log.logind" 2>&1 &
    logind_pid=$!
    wait_until logind_stand_in_started ||
        { cat "$log.logind" >&2; fail "the stand-in for logind (python3-dbusmock) did not start"; }
    env -u DISPLAY -u WAYLAND_DISPLAY gnome-shell --headless --wayland --no-x11 \
        --virtual-monitor 1280x1024 --unsafe-mode >"$log" 2>&1 &
    gnome_shell_pid=$!
    gnome_shell_log=$log
    wait_until gnome_shell_started || fail "GNOME Shell did not start"
}

logind_stand_in_started() {
    kill -0 "$logind_pid" 2>/dev/null || return 1
    gdbus call --system --dest org.freedesktop.login1 --object-path /org/freedesktop/login1 \
        --method org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1
}

gnome_shell_started() {
    kill -0 "$gnome_shell_pid" 2>/dev/null ||
        { tail -n 20 "$gnome_shell_log" >&2; fail "GNOME Shell ended"; }
    [ "$(shell_eval 'Main.layoutManager._startingUp')" = "(true, 'false')" ]
}

stop_gnome_shell() {
    for pid in $gnome_shell_pid $logind_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    [ -z "$system_bus_pid" ] || kill -- "-$system_bus_pid" 2>/dev/null || true
}

# The shell's own Wayland display, in the session's runtime folder.
gnome_shell_wayland_display() {
    basename "$(ls "$XDG_RUNTIME_DIR"/wayland-[0-9] | head -n 1)"
}

# Runs JavaScript in the shell; prints what it gives back, as JSON.
shell_eval() {
    gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.gnome.Shell.Eval "$1" 2>/dev/null
}

search_overview() {
    shell_eval "Main.overview.show(); Main.overview.searchEntry.set_text(\"$1\")" >/dev/null
}

# The overview's search results of the provider whose application is the entry given.
glosk_provider() {
    printf '%s' 'Main.overview._overview._controls._searchController._searchResults._providers
        .find(p => p.appInfo && p.appInfo.get_id() === "'"$1"'")'
}

# Clicks the middle of an actor of the shell's, found by the JavaScript given, with a pointer of
# the shell's own, as the user clicks: the shell's action then has the click's time. Prints
# "clicked" once it has, or why it could not.
click_in_shell() {
    shell_eval '(() => {
        const Clutter = imports.gi.Clutter;
        const GLib = imports.gi.GLib;
        const target = '"$1"';
        if (!target || !target.mapped) return "not shown";
        const [x, y] = target.get_transformed_position();
        const [width, height] = target.get_transformed_size();
        global.gloskTestPointer = global.gloskTestPointer || Clutter.get_default_backend()
            .get_default_seat().create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
        const pointer = global.gloskTestPointer;
        const now = GLib.get_monotonic_time();
        pointer.notify_absolute_motion(now, x + width / 2, y + height / 2);
        pointer.notify_button(now + 1000, Clutter.BUTTON_PRIMARY, Clutter.ButtonState.PRESSED);
        pointer.notify_button(now + 2000, Clutter.BUTTON_PRIMARY, Clutter.ButtonState.RELEASED);
        return "clicked";
    })()'
}
