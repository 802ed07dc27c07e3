#pragma once

#include <QString>

// Tells a GNOME compositor (Mutter, by its gtk_shell1 interface) that this program launches
// something now, as a program does that starts another one for the user; gives the startup id it
// made for it, which a window may then hand on as its Wayland activation token. The compositor
// lets a window take the focus with that token only if the user has done nothing since. Empty
// where there is no Wayland compositor, or one without that interface.
QString announceLaunch();
