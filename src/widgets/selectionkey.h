#pragma once

#include "core/useraction.h"

#include <QAbstractNativeEventFilter>
#include <QObject>

// The key that looks up the selection while Glosk runs, Super+Alt+G, which no common desktop or
// program binds: on X11 grabbed on the screen's root window, as a desktop's own key bindings grab
// theirs, whatever the lock keys (Caps Lock, Num Lock); where another program holds it already,
// or elsewhere, there is none, and the desktop's shortcut settings run `glosk
// --look-up-selection` instead. The grab ends with the object.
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
    // The key's code on this X server; 0 for none grabbed.
    quint8 m_keycode = 0;
};
