#include "lookup/lookupoutput.h"

#include <algorithm>

// The widest acronym column a terminal is given, in characters.
static constexpr qsizetype MostAcronymWidth = 24;
static const QString ColumnGap = QStringLiteral("  ");

static qsizetype acronymWidth(const CellTable &cells, const QList<qsizetype> &rows)
{
    qsizetype widest = 0;
    for (const qsizetype row : rows)
        widest = std::max(widest, cells.acronym(row).size());
    return std::min(widest, MostAcronymWidth);
}

QString rowsText(const CellTable &cells, const QList<qsizetype> &rows, bool forTerminal)
{
    const qsizetype width = forTerminal ? acronymWidth(cells, rows) : 0;
    QString text;
    for (const qsizetype row : rows) {
        const QString acronym = cells.acronym(row);
        text += forTerminal ? acronym.leftJustified(width) + ColumnGap : acronym + u'\t';
        text += cells.meaning(row) + u'\n';
    }
    return text;
}
