#include "lookup/lookupoutput.h"

#include <algorithm>

// The widest acronym column a terminal is given, in characters.
static constexpr qsizetype MostAcronymWidth = 24;
static const QString ColumnGap = QStringLiteral("  ");

static qsizetype acronymWidth(const QList<FoundRow> &rows)
{
    qsizetype widest = 0;
    for (const FoundRow &row : rows)
        widest = std::max(widest, row.acronym.size());
    return std::min(widest, MostAcronymWidth);
}

QString rowsText(const QList<FoundRow> &rows, bool forTerminal)
{
    const qsizetype width = forTerminal ? acronymWidth(rows) : 0;
    QString text;
    for (const FoundRow &row : rows) {
        text += forTerminal ? row.acronym.leftJustified(width) + ColumnGap : row.acronym + u'\t';
        text += row.meaning + u'\n';
    }
    return text;
}
