#pragma once

#include "core/lookuprows.h"

#include <QList>
#include <QString>

// Where glosk-lookup writes its rows, a line each, as they are found: to a terminal, each acronym
// and then its meaning, the meanings aligned after the longest acronym of the first rows (up to a
// point, so that one long acronym does not push every meaning off the screen), the cells' control
// characters shown visibly; to anything else, the acronym, a tab and the meaning, as they are, for
// cut, sort and grep. Quiet, it writes nothing.
//
// The first rows are held until there are enough of them to align, or until the end: until then,
// they can be taken back.
class RowsOutput
{
public:
    enum class Kind { Terminal, Pipe, Quiet };

    explicit RowsOutput(Kind kind) : m_kind(kind) { }

    // Returns whether all was written.
    bool write(const QList<FoundRow> &rows);
    bool finish();
    // Takes back the rows held; returns whether none had been written.
    bool takeBack();
    bool foundAny() const { return m_foundAny; }

private:
    bool writeHeld();
    QString textOf(const FoundRow &row) const;

    Kind m_kind;
    QList<FoundRow> m_held;
    bool m_written = false;
    bool m_foundAny = false;
    qsizetype m_acronymColumns = 0;
};
