#!/bin/sh
# Runs a widget test with Qt's accessibility active, as it is under a screen reader: on the X
# platform in a private session (an X server and a session bus) whose accessibility bus is started
# first, so that Qt reaches it and hands each event on, to the test's own handler.
#   accessibility.sh TEST [ARGUMENTS...]
set -eu
. "$(dirname "$0")/../../scripts/lib/xsession.sh"

# The accessibility bus reads the desktop's settings schemas from the system's data folders.
unset XDG_DATA_DIRS XDG_DATA_HOME
at_exit 'stop_session'
start_session
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
