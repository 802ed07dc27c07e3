#pragma once

#include "core/useraction.h"

#include <QAbstractNativeEventFilter>
#include <QObject>

// The key that looks up the selection while Glosk runs, one that no common desktop or program
// binds. On X11 Super+Alt+G, grabbed on the screen's root window, as a desktop's own key bindings
// grab theirs, whatever the lock keys (Caps Lock, Num Lock). On Windows Ctrl+Shift+Alt+G, the
// Start menu shortcut's key, held for the program (Windows gives keys with the Windows key to
// itself, and Ctrl+Alt is AltGr on many keyboards). Where another program holds the key already,
// or elsewhere, there is none, and the desktop's shortcut settings run `glosk
// --look-up-selection` instead. The key is let go with the object.
class SelectionKey : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit SelectionKey(QObject *parent = nullptr);
    ~SelectionKey() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    // With the press's X11 time, the user's action.
    void pressed(const UserAction &action);

private:
    // The key's code on this X server, or its virtual key on Windows; 0 for none held.
    quint8 m_keycode = 0;
};
