#pragma once

#include "system/readonlyfile.h"

#include <QList>
#include <QString>
#include <QStringList>

// A row that a look-up found, its cells as the grid shows them.
struct FoundRow
{
    QString acronym;
    QString meaning;

    bool operator==(const FoundRow &) const = default;
};

// For each of the texts, the rows of the data file that lookedUpRows() gives for it from the cells
// of the whole list, in the list's order. The file is read as readDataFile() reads it (one version
// of it, the text ended by a character 0, UTF-8 or else Windows-1252, UTF-16 by its mark), and
// raises AppError as it does, and for a list of more than `lineLimit` lines.
//
// The rows are found as the file is read, in parts at once, each part a chunk at a time into a
// small buffer of its own, noting only where the lines start whose first bytes match: the cost is
// about one pass over the file, and none of its size in memory. A list of millions of lines read
// whole, as the window reads it, costs its size in fresh memory and a second pass for its lines,
// which a look-up of a few rows does not need.
QList<QList<FoundRow>> lookUpInFile(const ReadOnlyFile &file, const QStringList &texts,
                                    bool wholeOnly, qsizetype lineLimit);
