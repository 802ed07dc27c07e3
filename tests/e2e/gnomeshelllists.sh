#!/bin/sh
# GNOME Shell itself, headless on the test's own session, shows Glosk's results from several
# lists: the user's own, a list the user names and the administrator's; once the named list's
# path has gone, as a shared drive goes, those of the two. The shell runs on a virtual monitor
# with no X server (gnomeshellsession.sh).
set -eu
build=$1
. "$(dirname "$0")/../../scripts/lib/xsession.sh"
. "$(dirname "$0")/gnomeshellsession.sh"

scratch=$(mktemp -d)
at_exit 'stop_gnome_shell; stop_session; rm -rf "$scratch"'

prefix=$scratch/usr
install_glosk_for_the_shell "$build"
printf 'XQORG;the organisation'"'"'s\r\n' >>"$prefix/share/glosk/glosk.dat"

HOME=$scratch/home
make_gnome_shell_home "$HOME"
drive=$scratch/drive
mkdir -p "$HOME/.local/share/glosk" "$HOME/.config/glosk" "$drive"
printf 'XQOWN;my own\r\n' >"$HOME/.local/share/glosk/glosk.dat"
printf 'XQTEAM;the team'"'"'s\n' >"$drive/acronyms.dat"
printf '%s\n' "$drive/acronyms.dat" >"$HOME/.config/glosk/lists"
XDG_DATA_HOME=$HOME/.local/share
XDG_DATA_DIRS=$prefix/share:/usr/share
XDG_CONFIG_HOME=$HOME/.config
GSETTINGS_BACKEND=memory
export HOME XDG_DATA_HOME XDG_DATA_DIRS XDG_CONFIG_HOME GSETTINGS_BACKEND
start_session
XDG_DATA_HOME=$HOME/.local/share
XDG_DATA_DIRS=$prefix/share:/usr/share
XDG_CONFIG_HOME=$HOME/.config
# The shell offers a provider only for an application whose program it finds, as installed.
PATH=$prefix/bin:$PATH
start_gnome_shell "$scratch/shell.log"

glosk_provider=$(glosk_provider "$entry")
results='(() => {
    const glosk = '$glosk_provider';
    if (!glosk) return "no provider";
    return Object.values(glosk.display._resultDisplays)
        .filter(d => d.metaInfo).map(d => d.metaInfo.name).join(" ");
})()'
# Whether the overview's Glosk results for "xq" are the acronyms given, in the order shown.
shows() {
    shown=$(shell_eval "$results")
    [ "$shown" = "(true, '\"$1\"')" ]
}
# An empty search first, so that the shell asks the provider anew.
search_afresh() {
    search_overview ""
    search_overview xq
}

search_afresh
wait_until shows "XQOWN XQTEAM XQORG" || fail "the overview's Glosk results for xq: $shown"
echo "ok: GNOME Shell shows Glosk's results from one's own list, the named list and the administrator's: $shown"

rm -rf "$drive"
search_afresh
wait_until shows "XQOWN XQORG" || fail "with the named list gone, the overview's Glosk results for xq: $shown"
echo "ok: with the named list's path gone, GNOME Shell shows the results of the two lists: $shown"
