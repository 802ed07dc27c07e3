#include "lookup/lookupoutput.h"

#include "lookup/terminaltext.h"
#include "system/consoleoutput.h"

#include <algorithm>
#include <utility>

// The widest acronym column a terminal is given, in columns.
static constexpr qsizetype MostAcronymColumns = 24;
// As many rows as a few screens show: more are written as they come.
static constexpr qsizetype HeldRows = 1000;
static const QString ColumnGap = QStringLiteral("  ");

bool RowsOutput::write(const QList<FoundRow> &rows)
{
    m_foundAny = m_foundAny || !rows.isEmpty();
    if (m_kind == Kind::Quiet)
        return true;
    m_held += rows;
    return m_held.size() < HeldRows || writeHeld();
}

bool RowsOutput::finish()
{
    return m_kind == Kind::Quiet || writeHeld();
}

bool RowsOutput::takeBack()
{
    m_held.clear();
    m_foundAny = false;
    return !m_written;
}

bool RowsOutput::writeHeld()
{
    if (m_kind == Kind::Terminal && !m_written) {
        for (const FoundRow &row : m_held)
            m_acronymColumns = std::max(m_acronymColumns, columnsOf(visibleText(row.acronym)));
        m_acronymColumns = std::min(m_acronymColumns, MostAcronymColumns);
    }
    if (m_held.isEmpty())
        return true;
    QString text;
    for (const FoundRow &row : std::exchange(m_held, {}))
        text += textOf(row);
    m_written = true;
    return writeText(StandardStream::Output, text);
}

QString RowsOutput::textOf(const FoundRow &row) const
{
    if (m_kind != Kind::Terminal)
        return row.acronym + u'\t' + row.meaning + u'\n';
    const QString acronym = visibleText(row.acronym);
    const qsizetype padding = std::max<qsizetype>(m_acronymColumns - columnsOf(acronym), 0);
    return acronym + QString(padding, u' ') + ColumnGap + visibleText(row.meaning) + u'\n';
}
