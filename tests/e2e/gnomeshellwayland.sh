#!/bin/sh
# GNOME Shell itself, headless in its Wayland session (gnomeshellsession.sh), with Glosk a native
# Wayland client that the session bus starts, and another application's window maximized over it.
# The shell's window tracker knows Glosk's window as the application of its desktop entry. A
# result chosen in the overview with a click, and the entry started again from the overview, each
# end with Glosk's window as the shell's focus window; the entry's command run again as a terminal
# runs it, which tells of no user's action, ends with the shell's notice that Glosk is ready. Glosk
# is read as a screen reader reads it.
set -eu
build=$1
cover=$2
. "$(dirname "$0")/../../scripts/lib/xsession.sh"
. "$(dirname "$0")/installedglosk.sh"
. "$(dirname "$0")/gnomeshellsession.sh"

scratch=$(mktemp -d)
cover_pid=""
at_exit 'stop_cover; pkill -f "^$prefix/bin/glosk\$" || true; stop_gnome_shell; stop_bus; rm -rf "$scratch"'
stop_cover() {
    [ -z "$cover_pid" ] || kill "$cover_pid" 2>/dev/null || true
}

prefix=$scratch/usr
install_glosk_for_the_shell "$build"
# The entry's own command, not its action's.
command=$(sed -n 's/^Exec=//p' "$prefix/share/applications/$entry" | head -n 1)

# No X server: the shell's Wayland display is the only one. Glosk, which the session bus starts,
# hands everything to the accessibility bus, as it does under a screen reader.
HOME=$scratch/home
make_gnome_shell_home "$HOME"
XDG_DATA_HOME=$HOME/.local/share
XDG_DATA_DIRS=$prefix/share:/usr/share
XDG_RUNTIME_DIR=$scratch/runtime
GSETTINGS_BACKEND=memory
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The shell offers a provider only for an application whose program it finds, as installed.
PATH=$prefix/bin:$PATH
export HOME XDG_DATA_HOME XDG_DATA_DIRS XDG_RUNTIME_DIR GSETTINGS_BACKEND QT_LINUX_ACCESSIBILITY_ALWAYS_ON PATH
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY
start_bus
start_gnome_shell "$scratch/shell.log"
WAYLAND_DISPLAY=$(gnome_shell_wayland_display)
QT_QPA_PLATFORM=wayland
export WAYLAND_DISPLAY QT_QPA_PLATFORM
dbus-update-activation-environment WAYLAND_DISPLAY="$WAYLAND_DISPLAY" QT_QPA_PLATFORM=wayland

glosk_provider=$(glosk_provider "$entry")
# Clicks the overview's Glosk result of the search given whose acronym is given.
click_result() {
    search_overview "$1"
    result="Object.values(($glosk_provider).display._resultDisplays)
        .find(d => d.metaInfo && d.metaInfo.name === \"$2\")"
    clicked() {
        [ "$(click_in_shell "$result")" = "(true, '\"clicked\"')" ]
    }
    wait_until clicked || fail "the overview showed no Glosk result $2 for $1 to click"
}
# Clicks the entry's own icon among the overview's results for its name.
click_entry() {
    search_overview glosk
    icon="Main.overview._overview._controls._searchController._searchResults._providers
        .find(p => p.id === \"applications\").display._resultDisplays[\"$entry\"]"
    clicked() {
        [ "$(click_in_shell "$icon")" = "(true, '\"clicked\"')" ]
    }
    wait_until clicked || fail "the overview showed no icon of $entry to click"
}

glosk_window='global.get_window_actors().map(a => a.meta_window).find(w => w.get_title() === "Glosk")'
# "focus" once Glosk's window is the shell's focus window, "notice" once the shell shows its notice
# that Glosk is ready; otherwise what the shell shows.
shell_shows_glosk() {
    shell_eval '(() => {
        const focused = global.display.focus_window;
        if (focused && focused === '"$glosk_window"') return "focus";
        const notices = Main.messageTray.getSources().flatMap(s => s.notifications)
            .map(n => n.title + ": " + n.bannerBodyText);
        if (notices.some(n => n.includes("Glosk") && n.includes("ready"))) return "notice";
        return "the focus in " + (focused ? focused.get_title() : "no window")
            + ", notices: " + notices.join("; ");
    })()' | sed -n "s/^(true, '\"\(.*\)\"')$/\1/p"
}
glosk_forward() {
    case $(shell_shows_glosk) in focus | notice) return 0 ;; esac
    return 1
}
# Waits until Glosk has come forward, or the shell says it is ready, and fails unless it is the way
# given (focus or notice).
expect_glosk_forward() {
    wait_until glosk_forward || fail "$2: Glosk did not come forward; the shell shows $(shell_shows_glosk)"
    [ "$(shell_shows_glosk)" = "$1" ] || fail "$2: the shell shows $(shell_shows_glosk), not $1"
    echo "ok: $2: $1"
}
# The user goes back to the other window: Glosk's window is behind it, and any notice is gone.
work_in_cover() {
    shell_eval '(() => {
        const time = global.display.get_current_time_roundtrip();
        ('"$glosk_window"').activate(time);
        global.get_window_actors().map(a => a.meta_window).find(w => w.get_title() === "Cover")
            .activate(time + 1);
        Main.messageTray.getSources().forEach(s => s.destroy());
    })()' >/dev/null
    wait_until cover_focused || fail "the other window did not take the focus"
}
cover_focused() {
    case $(shell_shows_glosk) in "the focus in Cover, notices: ") return 0 ;; esac
    return 1
}

click_result nat NATO
expect_glosk "selected=NATO box=NATO focused=yes" "NATO chosen in the overview"
tracked=$(shell_eval "Shell.WindowTracker.get_default().get_window_app($glosk_window).get_id()")
[ "$tracked" = "(true, '\"$entry\"')" ] || fail "the shell's window tracker names Glosk's window's app $tracked"
echo "ok: the bus starts Glosk on Wayland for NATO, and the shell knows its window as $entry"

"$cover" >"$scratch/cover.log" 2>&1 &
cover_pid=$!
cover_shown() {
    [ "$(shell_eval 'global.get_window_actors().some(a => a.meta_window.get_title() === "Cover"
        && a.meta_window.get_maximized())')" = "(true, 'true')" ]
}
wait_until cover_shown || fail "the other application's window did not come up maximized"
work_in_cover
click_result nat NAT
expect_glosk "selected=NAT box=NAT focused=yes" "NAT chosen in the overview over another window"
expect_glosk_forward focus "NAT chosen in the overview while another window covers Glosk"

work_in_cover
click_entry
expect_glosk_forward focus "the entry started again from the overview while another window covers Glosk"

work_in_cover
$command >/dev/null 2>&1 || fail "the entry's command, run again, failed"
expect_glosk_forward notice "the entry's command run again while another window covers Glosk"
[ "$(glosks)" -eq 1 ] || fail "the starts left $(glosks) Glosks"
echo "PASS: on GNOME's Wayland session, Glosk comes forward for the shell's search and its entry"
