#pragma once

#include <QString>

// Tokens from the Wayland compositor that a window hands on as it asks for the focus (Qt takes
// one from XDG_ACTIVATION_TOKEN): each asked for by a connection of its own, as Qt gives no public
// way to its own, and each empty where there is no compositor that gives it.

// GNOME's compositor (Mutter, by its gtk_shell1 interface) is told that this program launches
// something now, as a program does that starts another one for the user, and the startup id made
// for it is the token. It lets a window take the focus with it if the user has done nothing since.
QString launchToken();

// An activation token that comes with no input of the user's (xdg-activation): a compositor that
// keeps windows from taking the focus unasked answers a window that asks with it by telling the
// user that the application wants attention (GNOME Shell's notice that it is ready).
QString attentionToken(const QString &appId);
