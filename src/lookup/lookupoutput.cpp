#include "lookup/lookupoutput.h"

#include "lookup/terminaltext.h"
#include "system/consoleoutput.h"

#include <QDir>

#include <algorithm>
#include <utility>

// The widest acronym column a terminal is given, in columns.
static constexpr qsizetype MostAcronymColumns = 24;
// As many rows as a few screens show: more are written as they come.
static constexpr qsizetype HeldRows = 1000;
static const QString ColumnGap = QStringLiteral("  ");

void RowsOutput::startList(const QString &path)
{
    m_list = QDir::toNativeSeparators(path);
    m_listHeldFrom = m_held.size();
    m_writtenInList = false;
    m_foundBeforeList = m_foundAny;
}

bool RowsOutput::write(const QList<FoundRow> &rows)
{
    m_foundAny = m_foundAny || !rows.isEmpty();
    if (m_kind == Kind::Quiet)
        return true;
    for (const FoundRow &row : rows)
        m_held.append({row, m_list});
    return m_held.size() < HeldRows || writeHeld();
}

bool RowsOutput::finish()
{
    return m_kind == Kind::Quiet || writeHeld();
}

bool RowsOutput::takeBack()
{
    m_held.resize(std::min(m_held.size(), m_listHeldFrom));
    m_foundAny = m_foundBeforeList;
    return !m_writtenInList;
}

bool RowsOutput::writeHeld()
{
    if (m_kind == Kind::Terminal && !m_written) {
        for (const HeldRow &held : m_held) {
            m_acronymColumns = std::max(m_acronymColumns, columnsOf(visibleText(held.row.acronym)));
            m_listColumns = std::max(m_listColumns, columnsOf(visibleText(held.list)));
        }
        m_acronymColumns = std::min(m_acronymColumns, MostAcronymColumns);
    }
    if (m_held.isEmpty())
        return true;
    QString text;
    for (const HeldRow &held : std::exchange(m_held, {}))
        text += textOf(held);
    m_listHeldFrom = 0;
    m_written = true;
    m_writtenInList = true;
    return writeText(StandardStream::Output, text);
}

// The text padded to the columns, with the gap after it.
static QString column(const QString &text, qsizetype columns)
{
    return text + QString(std::max<qsizetype>(columns - columnsOf(text), 0), u' ') + ColumnGap;
}

QString RowsOutput::textOf(const HeldRow &held) const
{
    const FoundRow &row = held.row;
    if (m_kind != Kind::Terminal) {
        const QString list = m_namesLists ? held.list + u'\t' : QString();
        return list + row.acronym + u'\t' + row.meaning + u'\n';
    }
    const QString list = m_namesLists ? column(visibleText(held.list), m_listColumns) : QString();
    return list + column(visibleText(row.acronym), m_acronymColumns) + visibleText(row.meaning)
           + u'\n';
}
