#pragma once

#include "core/acronymmatches.h"
#include "core/currentlist.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>

// Answers the desktop's searches from the list the program shows: the rows whose acronym begins
// with what the search gives, by the search box's rules, in the list's order; and starts the
// program when asked. The list is read when the first search comes, and again once its file has
// changed. Each call keeps the service a while longer; after that, idle() tells it is no longer
// wanted.
class SearchService : public QObject
{
    Q_OBJECT

public:
    // The most rows a search is given.
    static constexpr qsizetype MostResults = 24;

    SearchService(DataFileReader::Settings list, QString programPath,
                  std::chrono::milliseconds idleAfter = std::chrono::minutes(1),
                  QObject *parent = nullptr);

    // The rows that the text matches, as acronymMatches() gives them.
    QList<AcronymMatch> find(const QString &text);
    // Each row as a search found it, in the order asked; nothing for a row that the list no longer
    // has. The rows the last search found are answered from it, as a search asks for them just
    // after; any others from the list as it is now, looked up once for all of them.
    QList<std::optional<AcronymMatch>> found(const QList<qsizetype> &rows);
    // Starts the program, on its own, without arguments; returns whether it started.
    bool startProgram();

signals:
    void idle();

private:
    void called();
    std::optional<AcronymMatch> lastFound(qsizetype row) const;

    CurrentList m_list;
    QString m_programPath;
    QList<AcronymMatch> m_lastFound;
    QTimer m_idle;
};
