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

    QList<AcronymMatch> find(const QString &text);
    // The row as a search found it; nothing when the list no longer has it.
    std::optional<AcronymMatch> found(qsizetype row);
    // Starts the program, on its own, without arguments; returns whether it started.
    bool startProgram();

signals:
    void idle();

private:
    void called();

    CurrentList m_list;
    QString m_programPath;
    QList<AcronymMatch> m_lastFound;
    QTimer m_idle;
};
