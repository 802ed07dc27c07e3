#!/bin/sh
# GNOME Shell itself, headless on the test's own session, asks the installed search service: the
# overview's search for "nat" shows Glosk's results, each named by its acronym and described by
# its meaning. Choosing a result shows its row in Glosk, which the session bus starts for the
# first, and in the same Glosk for the next; searching in Glosk from the overview puts the words in
# its search box. Glosk is read as a screen reader reads it. The shell runs on a virtual monitor
# with no X server (gnomeshellsession.sh); Glosk's window is on an X server of the test's own.
set -eu
build=$1
. "$(dirname "$0")/../../scripts/lib/xsession.sh"
. "$(dirname "$0")/installedglosk.sh"
. "$(dirname "$0")/gnomeshellsession.sh"

scratch=$(mktemp -d)
at_exit 'stop_gnome_shell; stop_session; rm -rf "$scratch"'

prefix=$scratch/usr
install_glosk_for_the_shell "$build"

HOME=$scratch/home
make_gnome_shell_home "$HOME"
XDG_DATA_HOME=$HOME/.local/share
XDG_DATA_DIRS=$prefix/share:/usr/share
GSETTINGS_BACKEND=memory
# Glosk, which the session bus starts, hands everything to the accessibility bus, as it does
# under a screen reader.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
QT_QPA_PLATFORM=xcb
export HOME XDG_DATA_HOME XDG_DATA_DIRS GSETTINGS_BACKEND QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_QPA_PLATFORM
start_session
XDG_DATA_HOME=$HOME/.local/share
XDG_DATA_DIRS=$prefix/share:/usr/share
# The shell offers a provider only for an application whose program it finds, as installed.
PATH=$prefix/bin:$PATH
start_gnome_shell "$scratch/shell.log"

glosk_provider=$(glosk_provider "$entry")
search_overview nat
results='(() => {
    const glosk = '$glosk_provider';
    if (!glosk) return "no provider";
    return Object.values(glosk.display._resultDisplays)
        .filter(d => d.metaInfo).map(d => d.metaInfo.name + ": " + d.metaInfo.description)
        .sort().join("; ");
})()'
shown() {
    shown=$(shell_eval "$results")
    case $shown in *NATO*) return 0 ;; esac
    return 1
}
wait_until shown || fail "the overview showed no Glosk results for nat: $shown"
echo "The overview's Glosk results for \"nat\": $shown"
expected="(true, '\"NASA: National Aeronautics and Space Administration; NAT: Network Address Translation; NATO: North Atlantic Treaty Organization; UN: United Nations\"')"
[ "$shown" = "$expected" ] || fail "the overview's results are not NAT and NATO, and NASA and UN by their meanings"
echo "ok: GNOME Shell's overview shows Glosk's results, named by acronym and meaning"

search_overview "address translation"
found_by_meaning() {
    shown=$(shell_eval "$results")
    case $shown in *"NAT: Network Address Translation"*) return 0 ;; esac
    return 1
}
wait_until found_by_meaning || fail "the overview showed no NAT for \"address translation\": $shown"
echo "ok: \"address translation\" in the overview shows NAT among Glosk's results: $shown"

# Chooses the overview's Glosk result of that acronym, as a click on it does.
choose() {
    shell_eval '(() => {
        const chosen = Object.values('"$glosk_provider"'.display._resultDisplays)
            .find(d => d.metaInfo && d.metaInfo.name === "'"$1"'");
        if (!chosen) return "none";
        chosen.activate();
        return "chosen";
    })()'
}
result_shown() {
    [ "$(shell_eval "$results")" = "$expected" ]
}

[ "$(choose NATO)" = "(true, '\"chosen\"')" ] || fail "the overview had no NATO result to choose"
expect_glosk "selected=NATO box=NATO focused=yes" "NATO chosen in the overview"
echo "ok: NATO chosen in the overview starts Glosk with NATO selected and in its search box"
search_overview nat
wait_until result_shown || fail "the overview did not show Glosk's results for nat again"
[ "$(choose NAT)" = "(true, '\"chosen\"')" ] || fail "the overview had no NAT result to choose"
expect_glosk "selected=NAT box=NAT focused=yes" "NAT chosen in the overview"
one_glosk || fail "choosing a second result did not leave one Glosk with one window"
echo "ok: NAT chosen next shows NAT in the same Glosk, its one window"
shell_eval "$glosk_provider.launchSearch([\"nat\"])" >/dev/null
expect_glosk "selected=NATO box=NAT focused=yes" "a search in Glosk for nat from the overview"
one_glosk || fail "searching in Glosk did not leave one Glosk with one window"
echo "ok: searching in Glosk for nat from the overview selects the first row that begins with NAT"
echo "PASS: GNOME Shell's overview shows Glosk's results, and Glosk shows the one chosen"
