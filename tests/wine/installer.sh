#!/usr/bin/env bash
# Installs Glosk for Windows with its installer into a fresh Wine prefix, in a private X server and
# session bus. Silently into the default folder: the program, its sample list and a Start menu
# shortcut (which starts it in its own folder) land in the user's own folders, and Settings > Apps
# lists it with its website; the installed program runs and reads its list. Into a folder the user
# chose, then updated silently and through the pages: one copy, one entry, in that folder, and the
# user's own list untouched. While Glosk runs, neither a silent uninstall nor a silent setup
# changes anything, and both end with an error, the uninstall entry's quiet command as its caller
# sees it; nor do the setup and the uninstaller when Glosk is started while their pages show: their
# last button brings the Retry/Cancel message, over a page whose footer names Glosk and its
# version. Then the entry's quiet command ends well and leaves nothing of it: no folder, no
# shortcut, no uninstall entry.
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
# The version, from the setup's name: glosk-VERSION-windows-x64-setup.exe.
version=$(basename "$setup" | sed -n 's/^glosk-\(.*\)-windows-x64-setup\.exe$/\1/p')
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Glosk'

make_wine_scratch
start_session
prepare_wine_prefix

wine "$setup" /S
wineserver --wait
default_folder="$(wine_folder LOCALAPPDATA)/Programs/Glosk"
installed=$default_folder
shortcut="$(wine_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Glosk.lnk"
[ -f "$installed/glosk.exe" ] || fail "the installer put no glosk.exe in $installed"
[ -f "$installed/glosk-lookup.exe" ] || fail "the installer put no glosk-lookup.exe in $installed"
[ -f "$shortcut" ] || fail "the installer made no Start menu shortcut"
# A value of the uninstall entry, as reg shows it. Its output is read to the end where it is
# looked at: grep -q would stop at its match while reg may still write, and under pipefail the
# query would then fail.
registry_value() {
    wine reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r'
}
registry_value DisplayName | grep Glosk >/dev/null ||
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
    registry_value "$value" | grep -F "$website" >/dev/null ||
        fail "the uninstall entry's $value is not $website"
done
# The shortcut's key, as the link's header holds it: the virtual key G (47) with Shift, Ctrl and
# Alt (1 | 2 | 4).
hotkey=$(od -An -tx1 -j64 -N2 "$shortcut" | tr -d ' ')
[ "$hotkey" = 4707 ] || fail "the shortcut's key is $hotkey, not Ctrl+Shift+Alt+G (4707)"
echo "ok: the shortcut starts Glosk in its own folder, with the key Ctrl+Shift+Alt+G, and the" \
    "uninstall entry names the website"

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
# The uninstaller runs a copy of itself, Un.exe (Au_.exe in NSIS before 3.08), and returns; only
# the copies that run in this test's Wine prefix count.
uninstaller_copy_ended() {
    local pid
    for pid in $(pgrep -f '(Un|Au_)\.exe'); do
        { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null |
            grep -q -x -F "WINEPREFIX=$WINEPREFIX" && return 1
    done
    return 0
}
# Runs the uninstall entry's quiet command as Windows' tools do (winget, a managed desktop's):
# the program its quoted path names, with the arguments after it; its exit status is the
# command's.
quiet_uninstall() {
    local command program arguments
    command=$(registry_value QuietUninstallString | sed -n 's/^ *QuietUninstallString *REG_SZ *//p')
    program=${command#\"}
    program=${program%%\"*}
    arguments=${command#\"*\" }
    [ "${arguments%% *}" = /S ] || fail "the quiet uninstall command is not silent: $command"
    wine "$program" /S "${arguments#/S }"
}
# Runs the installer or the uninstaller, silently, while Glosk runs: it changes nothing, and ends
# with an error where its exit code tells.
run_while_glosk_runs() {
    local told=$1 status=0
    shift
    "$@" || status=$?
    wait_until uninstaller_copy_ended || fail "the uninstaller's copy did not end"
    [ "$told" = untold ] || [ "$status" -ne 0 ] || fail "$* ended well while Glosk ran"
    echo "    $*: exit code $status"
    [ "$(installed_state)" = "$before" ] || fail "$* changed files while Glosk ran"
}
before=$(installed_state)
run_while_glosk_runs told quiet_uninstall
run_while_glosk_runs untold wine "$installed/uninstall.exe" /S
run_while_glosk_runs told wine "$setup" /S
echo "ok: while Glosk runs, the silent uninstall and setup end with an error and change nothing"
stop_glosk

# The installer's window, of the setup or of the uninstaller, once it shows its first page.
wait_for_installer() {
    installer_window=$(wait_for_wine_window '^Glosk (Setup|Uninstall)')
    sleep 1
}

# The smallest window captioned as the installer's that is not the installer's own: its message.
message_box() {
    local id
    for id in $(xdotool search --onlyvisible --name '^Glosk (Setup|Uninstall)'); do
        [ "$id" = "$1" ] && continue
        eval "$(xdotool getwindowgeometry --shell "$id")"
        echo "$((WIDTH * HEIGHT)) $id"
    done | sort -n | head -n 1 | cut -d' ' -f2
}

# The text at the left of the footer line of the installer's page, in grey, read off the screen
# given: the page's bottom 60 pixels, its first 120 across.
page_footer() {
    convert "$1" -crop "120x20+$X+$((Y + HEIGHT - 55))" +repage -colorspace Gray -resize 500% \
        -threshold 80% "$scratch/footer.png"
    tesseract "$scratch/footer.png" - --psm 7 2>/dev/null
}

# The setup or the uninstaller with its pages: Glosk is started while the first shows, and Enter
# (Install, Uninstall) brings the message that asks to close it, read off the screen, above the
# page whose footer names Glosk and its version; Cancel ends it, and nothing has changed.
run_pages_while_glosk_starts() {
    local screen footer
    before=$(installed_state)
    (setsid -f wine "$@" >/dev/null 2>&1)
    wait_for_installer
    start_glosk "$installed"
    # Xvfb has no window manager to bring the installer back over Glosk, which keeps the keyboard:
    # the page's last button (Install, Uninstall), left of Cancel, is clicked.
    xdotool windowraise "$installer_window"
    eval "$(xdotool getwindowgeometry --shell "$installer_window")"
    xdotool mousemove --window "$installer_window" $((WIDTH - 137)) $((HEIGHT - 23)) click 1
    sleep 2
    import -window root "$scratch/screen.png"
    footer=$(page_footer "$scratch/screen.png")
    case $footer in
    *Nullsoft* | *NSIS*) fail "$*: the page's footer names the build tool: $footer" ;;
    "Glosk $version"*) ;;
    *) fail "$*: the page's footer reads \"$footer\", not Glosk $version" ;;
    esac
    convert "$scratch/screen.png" -resize 300% -colorspace Gray -threshold 60% "$scratch/large.png"
    screen=$(tesseract "$scratch/large.png" - 2>/dev/null | tr '\n' ' ')
    case $screen in
    *"Glosk is running. Close it, then choose Retry."*) ;;
    *) fail "$* did not ask to close Glosk; the screen reads: $screen" ;;
    esac
    message_box "$installer_window" | xargs -I{} xdotool windowfocus --sync {} key Escape
    wait_until sh -c '! xdotool search --onlyvisible --name "^Glosk (Setup|Uninstall)" >/dev/null' ||
        fail "$* did not end on Cancel"
    wait_until uninstaller_copy_ended || fail "the uninstaller's copy did not end"
    [ "$(installed_state)" = "$before" ] || fail "$* changed files while Glosk ran"
    stop_glosk
}

# Into a folder of the user's choice; updates, silent and through the pages, stay there.
wine "$installed/uninstall.exe" /S
wineserver --wait
user_list="$(wine_folder LOCALAPPDATA)/glosk/glosk.dat"
mkdir -p "$(dirname "$user_list")"
printf 'NAT;Mine\r\n' >"$user_list"
wine "$setup" /S '/D=C:\Tools\Glosk'
wineserver --wait
installed=$(winepath -u 'C:\Tools\Glosk')
[ -f "$installed/glosk.exe" ] || fail "/D= put no glosk.exe in C:\\Tools\\Glosk"
expect_one_copy() {
    [ -f "$installed/glosk.exe" ] || fail "$1: glosk.exe is gone from C:\\Tools\\Glosk"
    [ ! -e "$default_folder" ] || fail "$1 installed a second copy into $default_folder"
    registry_value InstallLocation | grep -F 'C:\Tools\Glosk' >/dev/null ||
        fail "$1: the uninstall entry points elsewhere"
    [ "$(wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' 2>/dev/null |
        grep -c -i glosk)" -eq 1 ] || fail "$1: more than one uninstall entry"
    [ "$(tr -d '\r' <"$user_list")" = "NAT;Mine" ] || fail "$1 changed the user's own list"
}
wine "$setup" /S
wineserver --wait
expect_one_copy "the silent update"
(setsid -f wine "$setup" >/dev/null 2>&1)
wait_for_installer
xdotool windowfocus --sync "$installer_window" key Return
wait_for_wine_window '^Glosk Setup' >/dev/null && sleep 3
xdotool key space Return
wait_until sh -c '! xdotool search --onlyvisible --name "^Glosk Setup" >/dev/null' ||
    fail "the setup's pages did not end"
wineserver --wait
expect_one_copy "the update through the pages"
echo "ok: into C:\\Tools\\Glosk, and updated silently and through the pages: one copy, one" \
    "entry, there, and the user's list untouched"

run_pages_while_glosk_starts "$setup"
run_pages_while_glosk_starts "$installed/uninstall.exe"
echo "ok: Glosk started while the setup's or the uninstaller's page shows: their last button asks" \
    "to close it, and Cancel leaves everything as it was"

quiet_uninstall || fail "the quiet uninstall ended with exit code $?"
wineserver --wait
[ ! -e "$installed" ] || fail "the uninstaller left $(find "$installed" | head -n 5)"
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start menu shortcut"
! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstaller left $uninstall_key"
echo "ok: the uninstall entry's quiet command ends well and leaves no folder, shortcut or uninstall entry"
echo "PASS: the installer of Glosk for Windows under Wine"
