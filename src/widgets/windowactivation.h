#pragma once

#include "core/useraction.h"

class QWidget;

// Brings the window forward as the desktop asks: shown, not minimized, raised, and given the
// focus, where the desktop allows it.
//
// On X11, with the time of the user's action that asked, so that the window manager lets it take
// the focus from the window the user was in: Qt asks with the time of Glosk's own last event,
// which a window manager that keeps windows from stealing the focus refuses.
//
// On Windows, by Windows' own call, which lets the window take the foreground where the user's
// last action allows it (Qt's would flash the taskbar button instead).
//
// On Wayland, with the activation token the desktop gave for the user's action; where it gave a
// time alone (GNOME Shell's choice of a search result does), with a launch told to GNOME's
// compositor for it (see launchToken()). Where the compositor lets the window have no focus, or
// nothing tells of a user's action, the window asks with a token that makes the compositor tell
// the user that Glosk wants attention instead (GNOME Shell's notice that Glosk is ready): never
// nothing.
void bringForward(QWidget *window, const UserAction &action);
