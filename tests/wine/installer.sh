#!/usr/bin/env bash
# Installs Glosk for Windows with its installer, silently, into a fresh Wine prefix, in a private X
# server and session bus: the program, its sample list and a Start menu shortcut land in the
# user's own folders, and Settings > Apps lists it; the installed program runs and reads its list.
# Then the silent uninstall leaves nothing of it: no folder, no shortcut, no uninstall entry.
#
#   installer.sh SETUP-EXE
set -euo pipefail
tests=$(cd "$(dirname "$0")" && pwd)
. "$tests/../../scripts/lib/common.sh"
. "$root/scripts/lib/windows.sh"
. "$root/scripts/lib/xsession.sh"
. "$tests/wineglosk.sh"
setup=$1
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

start_glosk "$installed"
search_and_copy nat
nat=$(row_of NAT "$installed/sample/glosk.dat")
wait_until clipboard_is "$nat" || fail "the installed Glosk did not read its sample list"
echo "ok: the installed glosk.exe runs and reads its list"
stop_glosk

wine "$installed/uninstall.exe" /S
wineserver --wait
[ ! -e "$installed" ] || fail "the uninstaller left $(find "$installed" | head -n 5)"
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start menu shortcut"
! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstaller left $uninstall_key"
echo "ok: the silent uninstall leaves no folder, shortcut or uninstall entry"
echo "PASS: the installer of Glosk for Windows under Wine"
