#pragma once

#include <QString>
#include <QtGlobal>

// What the desktop tells of the user's action that asked Glosk to come forward: its X11 time, 0
// when none is known, and the token the desktop gave for it to hand on to a Wayland compositor
// (an activation token, or the id of the desktop's startup notice), empty when none.
struct UserAction
{
    quint32 time = 0;
    QString activationToken;
};
