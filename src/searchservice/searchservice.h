#pragma once

#include "core/acronymmatches.h"
#include "core/currentlist.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>

// The row a result's id names: a search gives each row's number as its id.
std::optional<qsizetype> rowOfId(const QString &id);

// Answers the desktop's searches from the list the program shows: the rows whose acronym begins
// with what the search gives, by the search box's rules, in the list's order; and has the one
// running Glosk, which the session bus starts when none runs, show the row chosen. The list is read
// when the first search comes, and again once its file has changed. Each call keeps the service a
// while longer; after that, idle() tells it is no longer wanted.
class SearchService : public QObject
{
    Q_OBJECT

public:
    // The most rows a search is given.
    static constexpr qsizetype MostResults = 24;

    explicit SearchService(DataFileReader::Settings list,
                           std::chrono::milliseconds idleAfter = std::chrono::minutes(1),
                           QObject *parent = nullptr);

    // The rows that the text matches, as acronymMatches() gives them.
    QList<AcronymMatch> find(const QString &text);
    // Each row as a search found it, in the order asked; nothing for a row that the list no longer
    // has. The rows the last search found are answered from it, as a search asks for them just
    // after; any others from the list as it is now, looked up once for all of them.
    QList<std::optional<AcronymMatch>> found(const QList<qsizetype> &rows);
    // Asks Glosk to show the row of the id (see rowOfId()), with its cells as the list holds them
    // now; for an id of no row, to search for the text, or with no text, to come forward.
    // `userTime` is the X11 time of the user's action that chose it, or 0.
    void showInGlosk(const QString &id, const QString &otherwiseSearchFor, quint32 userTime);
    // Asks Glosk to search for the text from the top.
    void searchInGlosk(const QString &text, quint32 userTime);

signals:
    void idle();

private:
    void called();
    std::optional<AcronymMatch> lastFound(qsizetype row) const;

    CurrentList m_list;
    QList<AcronymMatch> m_lastFound;
    QTimer m_idle;
};
