#pragma once

#include <QtGlobal>

class QWidget;

// Brings the window forward as the desktop asks: shown, not minimized, raised, and given the focus.
// On X11, with the time of the user's action that asked (0 when none is known), so that the
// window manager lets it take the focus from the window the user was in: Qt asks with the time of
// Glosk's own last event, which a window manager that keeps windows from stealing the focus
// refuses. Elsewhere the platform decides; a Wayland desktop may only tell the user that Glosk is
// ready.
void bringForward(QWidget *window, quint32 userTime);
