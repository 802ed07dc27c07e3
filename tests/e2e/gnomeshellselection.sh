#!/bin/sh
# GNOME Shell itself, headless in its Wayland session (gnomeshellsession.sh), with GNOME's own
# custom shortcut for Glosk's "Look up the selection" set as a user sets it in the keyboard
# settings (Super+Alt+G, run by GNOME's settings daemon, which asks the shell for the key). The
# key is pressed through the shell's own keyboard while another Wayland client, a GTK program,
# holds the primary selection, or the clipboard alone: Glosk starts, or the one that runs comes
# forward, with the selection's acronym in its box and the first row it finds selected, read as a
# screen reader reads it; one Glosk.
set -eu
build=$1
tests=$(dirname "$0")
. "$tests/../../scripts/lib/xsession.sh"
. "$tests/installedglosk.sh"
. "$tests/gnomeshellsession.sh"

scratch=$(mktemp -d)
holder_pid="" keys_pid=""
at_exit 'stop_holder; [ -z "$keys_pid" ] || kill "$keys_pid" 2>/dev/null || true
    pkill -f "^$prefix/bin/glosk" || true; stop_gnome_shell; stop_bus; rm -rf "$scratch"'

prefix=$scratch/usr
install_glosk_for_the_shell "$build"

# The settings in a file of the test's home, which the settings daemon and gsettings share.
HOME=$scratch/home
make_gnome_shell_home "$HOME"
XDG_CONFIG_HOME=$HOME/.config
XDG_DATA_HOME=$HOME/.local/share
XDG_DATA_DIRS=$prefix/share:/usr/share
XDG_RUNTIME_DIR=$scratch/runtime
GSETTINGS_BACKEND=keyfile
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
PATH=$prefix/bin:$PATH
export HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_DATA_DIRS XDG_RUNTIME_DIR GSETTINGS_BACKEND \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON PATH
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY

keys=org.gnome.settings-daemon.plugins.media-keys
shortcut=/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/glosk/
gsettings set $keys custom-keybindings "['$shortcut']"
gsettings set $keys.custom-keybinding:$shortcut name 'Look up the selection'
gsettings set $keys.custom-keybinding:$shortcut command "$prefix/bin/glosk --look-up-selection"
gsettings set $keys.custom-keybinding:$shortcut binding '<Super><Alt>g'

start_bus
start_gnome_shell "$scratch/shell.log"
WAYLAND_DISPLAY=$(gnome_shell_wayland_display)
QT_QPA_PLATFORM=wayland
GDK_BACKEND=wayland
export WAYLAND_DISPLAY QT_QPA_PLATFORM GDK_BACKEND
dbus-update-activation-environment WAYLAND_DISPLAY="$WAYLAND_DISPLAY" QT_QPA_PLATFORM=wayland
/usr/libexec/gsd-media-keys >"$scratch/media-keys.log" 2>&1 &
keys_pid=$!
# The daemon has the key once the shell holds an accelerator for it.
key_grabbed() {
    kill -0 "$keys_pid" 2>/dev/null || { cat "$scratch/media-keys.log" >&2; fail "gsd-media-keys ended"; }
    [ "$(shell_eval 'Main.shellDBusService._grabbedAccelerators.size > 0')" = "(true, 'true')" ]
}
wait_until key_grabbed || fail "GNOME's settings daemon took no key from the shell"

# A GTK window that holds the text given (selectionholder.py), and has the focus.
hold() {
    stop_holder
    rm -f "$scratch/holder.out"
    /usr/bin/python3 "$tests/selectionholder.py" "$@" >"$scratch/holder.out" 2>"$scratch/holder.log" &
    holder_pid=$!
    holds() {
        go_to_window Reader && sleep 0.3 && grep -q ready "$scratch/holder.out"
    }
    wait_until holds ||
        { cat "$scratch/holder.log" >&2; fail "the GTK window that holds \"$1\" did not take the focus"; }
}
stop_holder() {
    [ -z "$holder_pid" ] || kill "$holder_pid" 2>/dev/null || true
    holder_pid=""
}

# The user goes to the window of the title given, as one does before selecting.
go_to_window() {
    [ "$(shell_eval '(() => {
        const window = global.get_window_actors().map(a => a.meta_window)
            .find(w => w.get_title() === "'"$1"'");
        if (!window) return "none";
        window.activate(global.display.get_current_time_roundtrip());
        return "activated";
    })()')" = "(true, '\"activated\"')" ]
}

# Super+Alt+G, pressed through a keyboard of the shell's own.
press_key() {
    shell_eval '(() => {
        const Clutter = imports.gi.Clutter;
        const GLib = imports.gi.GLib;
        const keyboard = global.gloskTestKeyboard;
        const keys = [Clutter.KEY_Super_L, Clutter.KEY_Alt_L, Clutter.KEY_g];
        let time = GLib.get_monotonic_time();
        for (const key of keys)
            keyboard.notify_keyval(time += 1000, key, Clutter.KeyState.PRESSED);
        for (const key of keys.reverse())
            keyboard.notify_keyval(time += 1000, key, Clutter.KeyState.RELEASED);
        return "pressed";
    })()' >/dev/null
}

# A keyboard of the shell's own, which gives its seat the keyboard that windows take the focus of.
shell_eval 'global.gloskTestKeyboard = imports.gi.Clutter.get_default_backend().get_default_seat()
    .create_virtual_device(imports.gi.Clutter.InputDeviceType.KEYBOARD_DEVICE)' >/dev/null
# The shell starts in its overview, which holds the keyboard; the user leaves it for the desktop.
shell_eval 'Main.overview.hide()' >/dev/null

# The Glosks that run, each started by the key.
selection_glosks() {
    pgrep -c -f "^$prefix/bin/glosk --look-up-selection\$" || true
}

# Glosk's window is the shell's focus window, not only active in its own eyes.
expect_glosk_focused() {
    [ "$(shell_eval 'global.display.focus_window && global.display.focus_window.get_title()')" = \
        "(true, '\"Glosk\"')" ] || fail "$1: the shell's focus is not in Glosk's window"
}

hold "(NATO),"
press_key
expect_glosk "selected=NATO box=NATO focused=yes" "the key over \"(NATO),\" selected, Glosk not running"
echo "ok: GNOME's custom shortcut starts Glosk on the row of the selection \"(NATO),\""

hold " NAT "
press_key
expect_glosk "selected=NATO box=NAT focused=yes" "the key over \" NAT \" selected, Glosk running"
expect_glosk_focused "the key over \" NAT \" selected, Glosk running"
[ "$(selection_glosks)" -eq 1 ] || fail "the key left $(selection_glosks) Glosks"
echo "ok: with Glosk running, the key brings it to the selection \" NAT \": one Glosk"

hold "nasa." --clipboard
press_key
expect_glosk "selected=NASA box=NASA focused=yes" "the key with \"nasa.\" on the clipboard alone"
expect_glosk_focused "the key with \"nasa.\" on the clipboard alone"
[ "$(selection_glosks)" -eq 1 ] || fail "the key left $(selection_glosks) Glosks"
echo "ok: with nothing selected, the key looks up the clipboard's \"nasa.\""
echo "PASS: on GNOME's Wayland session, the custom shortcut looks up the selection"
