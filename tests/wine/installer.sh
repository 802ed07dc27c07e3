#!/usr/bin/env bash
# Installs Glosk for Windows with its installer, silently, into a fresh Wine prefix, in a private X
# server and session bus: the program, its sample list and a Start menu shortcut (which starts it
# in its own folder) land in the user's own folders, and Settings > Apps lists it with its website;
# the installed program runs and reads its list. While it runs, neither a silent uninstall nor a
# silent setup changes anything, and both end with an error. Then the silent uninstall leaves
# nothing of it: no folder, no shortcut, no uninstall entry.
#
#   installer.sh SETUP-EXE WEBSITE
set -euo pipefail
tests=$(cd "$(dirname "$0")" && pwd)
. "$tests/../../scripts/lib/common.sh"
. "$root/scripts/lib/windows.sh"
. "$root/scripts/lib/xsession.sh"
. "$tests/wineglosk.sh"
setup=$1
website=$2
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Glosk'

make_wine_scratch
start_session
prepare_wine_prefix

wine "$setup" /S
wineserver --wait
installed="$(wine_folder LOCALAPPDATA)/Programs/Glosk"
shortcut="$(wine_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Glosk.lnk"
[ -f "$installed/glosk.exe" ] || fail "the installer put no glosk.exe in $installed"
[ -f "$shortcut" ] || fail "the installer made no Start menu shortcut"
wine reg query "$uninstall_key" /v DisplayName 2>/dev/null | grep -q Glosk ||
    fail "the installer made no uninstall entry under $uninstall_key"
echo "ok: installed silently into %LOCALAPPDATA%\\Programs\\Glosk, with a Start menu shortcut" \
    "and an uninstall entry"

shortcut_field() {
    lnkinfo "$shortcut" | sed -n "s/^[[:space:]]*$1[[:space:]]*: //p"
}
[ "$(shortcut_field 'Working directory')" = "$(winepath -w "$installed")" ] ||
    fail "the shortcut starts Glosk in $(shortcut_field 'Working directory')"
[ "$(shortcut_field 'Description')" = "Find the meaning of acronyms" ] ||
    fail "the shortcut's description is $(shortcut_field 'Description')"
for value in URLInfoAbout HelpLink; do
    wine reg query "$uninstall_key" /v "$value" 2>/dev/null | grep -q -F "$website" ||
        fail "the uninstall entry's $value is not $website"
done
echo "ok: the shortcut starts Glosk in its own folder, and the uninstall entry names the website"

start_glosk "$installed"
search_and_copy nat
nat=$(row_of NAT "$installed/sample/glosk.dat")
wait_until clipboard_is "$nat" || fail "the installed Glosk did not read its sample list"
echo "ok: the installed glosk.exe runs and reads its list"

# While Glosk runs, each silent run ends with an error and leaves everything as it was. The
# uninstaller runs a copy of itself and returns at once, unless told its folder (_?=), as a script
# that waits for it does; the copy of the plain run is waited for here.
installed_state() {
    find "$installed" "$shortcut" -printf '%p %s %T@\n' | sort
    wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r'
}
uninstaller_copy_ended() {
    ! pgrep -f 'Au_\.exe' >/dev/null
}
# Runs the installer or the uninstaller, silently, while Glosk runs: it changes nothing, and ends
# with an error where its exit code tells.
run_while_glosk_runs() {
    local told=$1 status=0
    shift
    wine "$@" || status=$?
    wait_until uninstaller_copy_ended || fail "the uninstaller's copy did not end"
    [ "$told" = untold ] || [ "$status" -ne 0 ] || fail "$* ended well while Glosk ran"
    [ "$(installed_state)" = "$before" ] || fail "$* changed files while Glosk ran"
}
before=$(installed_state)
run_while_glosk_runs told "$installed/uninstall.exe" /S "_?=$(winepath -w "$installed")"
run_while_glosk_runs untold "$installed/uninstall.exe" /S
run_while_glosk_runs told "$setup" /S
echo "ok: while Glosk runs, the silent uninstall and setup end with an error and change nothing"
stop_glosk

wine "$installed/uninstall.exe" /S
wineserver --wait
[ ! -e "$installed" ] || fail "the uninstaller left $(find "$installed" | head -n 5)"
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start menu shortcut"
! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstaller left $uninstall_key"
echo "ok: the silent uninstall leaves no folder, shortcut or uninstall entry"
echo "PASS: the installer of Glosk for Windows under Wine"
