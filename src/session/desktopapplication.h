#pragma once

#include "core/chosenrow.h"

#include <QObject>

class QDBusPendingCallWatcher;

// Glosk as the desktop's application. The one Glosk that runs in a user's session owns the
// application's name on the session bus and answers there what the desktop asks of it: to come
// forward, to show a row that the desktop's search chose, or to search for a text (see
// applicationrequests.h). A Glosk of the same program started while that one runs hands its start
// over to it and ends. Without a session bus, and on Windows, each start runs on its own.
//
// What the desktop asks is told only once the event loop runs; each signal gives the X11 time of
// the user's action that asked, or 0, so that the window may take the focus from the window the
// user was in.
class DesktopApplication : public QObject
{
    Q_OBJECT

public:
    // Asks the session bus for the application's name; the answer is waited for by handOver().
    explicit DesktopApplication(QObject *parent = nullptr);
    ~DesktopApplication() override;

    // Whether another Glosk of this program owns the name and has been asked to come forward in
    // this start's place; this one then ends without showing a window. Waits at most a second
    // for each of the bus's answers.
    bool handOver();

signals:
    void activated(quint32 userTime);
    void rowChosen(const ChosenRow &row, quint32 userTime);
    void searchAsked(const QString &text, quint32 userTime);

private:
    QDBusPendingCallWatcher *m_nameRequest = nullptr;
};
