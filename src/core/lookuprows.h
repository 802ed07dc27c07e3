#pragma once

#include "system/readonlyfile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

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

// Where a look-up's rows go as they are found: `startList` tells that the rows from then on are
// the list's of that path; `write` takes the next rows in the lists' order and returns whether
// they were written; `takeBack`, asked when a file changed under the read, returns whether the
// rows written since its list started can be taken back, so that the list is read again.
struct RowsSink
{
    std::function<void(const QString &path)> startList;
    std::function<bool(const QList<FoundRow> &rows)> write;
    std::function<bool()> takeBack;
};

// What a look-up did: for each text of a look-up by acronym, whether it found a row; whether every
// row was written; and the errors of the lists that could not be read, in their order.
struct LookupResult
{
    QList<bool> textsFound;
    bool written = true;
    QStringList errors;
};

// Looks the query up in the lists' files that are there, one after another as the window shows
// them (see DataFileReader), each read as readPickedLines() reads it: each part's rows written as
// soon as the parts before it are. The lists together may have at most `lineLimit` lines; a list
// that cannot be read, or that the limit leaves no room for, gives its error and no rows.
LookupResult lookUpRows(const std::vector<ReadOnlyFile> &files, qsizetype lineLimit,
                        const LookupQuery &query, const RowsSink &sink);
