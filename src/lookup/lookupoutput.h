#pragma once

#include "core/lookuprows.h"

#include <QList>
#include <QString>

// Where glosk-lookup writes its rows, a line each, as they are found: to a terminal, each acronym
// and then its meaning, the meanings aligned after the longest acronym of the first rows (up to a
// point, so that one long acronym does not push every meaning off the screen), the cells' control
// characters shown visibly; to anything else, the acronym, a tab and the meaning, as they are, for
// cut, sort and grep. Quiet, it writes nothing. With the lists named, each row begins with its
// list's path: to a terminal, a column of its own; to anything else, the path and a tab.
//
// The first rows are held until there are enough of them to align, or until the end: until then,
// they can be taken back.
class RowsOutput
{
public:
    enum class Kind { Terminal, Pipe, Quiet };

    explicit RowsOutput(Kind kind, bool namesLists = false) : m_kind(kind), m_namesLists(namesLists)
    { }

    // The rows from now on are those of the list of the path.
    void startList(const QString &path);
    // Returns whether all was written.
    bool write(const QList<FoundRow> &rows);
    bool finish();
    // Takes back the rows held since the list started; returns whether none of those had been
    // written.
    bool takeBack();
    bool foundAny() const { return m_foundAny; }

private:
    struct HeldRow
    {
        FoundRow row;
        QString list;
    };

    bool writeHeld();
    QString textOf(const HeldRow &held) const;

    Kind m_kind;
    bool m_namesLists;
    QString m_list;
    QList<HeldRow> m_held;
    // Where the rows of the list begin among those held, and what was so before it.
    qsizetype m_listHeldFrom = 0;
    bool m_writtenInList = false;
    bool m_foundBeforeList = false;
    bool m_written = false;
    bool m_foundAny = false;
    qsizetype m_acronymColumns = 0;
    qsizetype m_listColumns = 0;
};
