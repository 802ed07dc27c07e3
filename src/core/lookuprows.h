#pragma once

#include "system/readonlyfile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What a look-up from a terminal asks for: the rows whose acronym begins with one of the texts
// (see lookedUpRows()), with `wholeOnly` only those whose acronym is a whole text; or, by
// meaning, the rows whose meaning holds each word of the texts (see MeaningSearch).
struct LookupQuery
{
    QStringList texts;
    bool wholeOnly = false;
    bool byMeaning = false;
};

// A row that a look-up found, its cells as the grid shows them.
struct FoundRow
{
    QString acronym;
    QString meaning;

    bool operator==(const FoundRow &) const = default;
};

// Where a look-up's rows go as they are found: `write` takes the next rows in the list's order
// and returns whether they were written; `takeBack`, asked when the file changed under the read,
// returns whether the rows written so far can be taken back, so that the list is read again.
struct RowsSink
{
    std::function<bool(const QList<FoundRow> &rows)> write;
    std::function<bool()> takeBack;
};

// What a look-up did: for each text of a look-up by acronym, whether it found a row; and whether
// every row was written.
struct LookupResult
{
    QList<bool> textsFound;
    bool written = true;
};

// Looks the query up in the file, read as readPickedLines() reads it: each part's rows written as
// soon as the parts before it are. Raises AppError as readPickedLines() does.
LookupResult lookUpRows(const ReadOnlyFile &file, qsizetype lineLimit, const LookupQuery &query,
                        const RowsSink &sink);
