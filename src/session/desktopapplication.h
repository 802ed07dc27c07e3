#pragma once

#include "core/chosenrow.h"
#include "core/useraction.h"

#include <QObject>
#include <QStringList>

#include <optional>

class QDBusPendingCallWatcher;
class SessionBusCheck;

// Glosk as the desktop's application. The one Glosk that runs in a user's session owns the
// application's name on the session bus and answers there what the desktop asks of it: to come
// forward, to show a row that the desktop's search chose, to search for a text, or to search for
// what the user last selected (see applicationrequests.h). A Glosk started while one runs that
// reads its list from the same data files hands its start over to it and ends; one that would read
// others runs on its own. Without a session bus that answers, each start runs on its own. Windows
// has no session bus: there the one running Glosk of a user's session and data files is found by
// a window of its own that takes messages only (see desktopapplication_windows.cpp).
//
// What the desktop asks is emitted only once the event loop runs, and only what the last call asked
// for: calls that come faster than the window can act on them are not all acted on. Each signal
// gives the user's action that asked, so that the window may take the focus from the window the
// user was in.
class DesktopApplication : public QObject
{
    Q_OBJECT

public:
    // If the bus has answered the check by now, asks it for the application's name; the answer
    // is waited for by handOver(). `dataFiles` are the files this start may read its lists from,
    // in the order they are looked for: those of its folders, then those the user names.
    DesktopApplication(SessionBusCheck &bus, QStringList dataFiles, QObject *parent = nullptr);
    ~DesktopApplication() override;

    enum Ask { ComeForward, ShowChosenRow, SearchForText, LookUpTheSelection };

    // Whether another Glosk that reads the same data files owns the name and has been asked to
    // come forward in this start's place, or to look up the selection; this one then ends without
    // showing a window. Waits at most a second for each of the bus's answers, and five for the
    // other Glosk's.
    bool handOver(Ask ask = ComeForward);

    QStringList dataFiles() const { return m_dataFiles; }

    struct Request
    {
        Ask ask = ComeForward;
        ChosenRow row;
        QString text;
        UserAction action;
    };
    // What a call asks for, emitted once the event loop has taken the calls that came before it.
    void ask(Request request);

signals:
    void activated(const UserAction &action);
    void rowChosen(const ChosenRow &row, const UserAction &action);
    void searchAsked(const QString &text, const UserAction &action);
    void selectionLookUpAsked(const UserAction &action);

private:
    void emitAsked();

    QStringList m_dataFiles;
#if defined(Q_OS_WIN)
    // The mark that a Glosk of these data files runs in the session, and this one's message
    // window once it is that Glosk.
    void *m_firstMark = nullptr;
    void *m_window = nullptr;
#else
    QDBusPendingCallWatcher *m_nameRequest = nullptr;
#endif
    std::optional<Request> m_asked;
};
