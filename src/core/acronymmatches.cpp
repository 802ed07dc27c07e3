#include "core/acronymmatches.h"

#include "core/acronymsearch.h"

QList<AcronymMatch> acronymMatches(const CellTable &cells, const QString &text, qsizetype most)
{
    QList<AcronymMatch> matches;
    if (text.trimmed().isEmpty())
        return matches;
    const AcronymSearch search(cells, text);
    const qsizetype count = cells.count();
    for (qsizetype row = search.findRow(0, count); row >= 0 && matches.size() < most;
         row = search.findRow(row + 1, count)) {
        if (!cells.isErrorRow(row))
            matches.append(
                    {row, cells.acronym(row), cells.meaning(row), search.isWholeAcronym(row)});
    }
    return matches;
}

QList<qsizetype> lookedUpRows(const CellTable &cells, const QString &text, bool wholeOnly)
{
    QList<qsizetype> rows;
    const AcronymSearch search(cells, text);
    const qsizetype count = cells.count();
    for (qsizetype row = search.findRow(0, count); row >= 0; row = search.findRow(row + 1, count)) {
        if (!cells.isErrorRow(row) && (!wholeOnly || search.isWholeAcronym(row)))
            rows.append(row);
    }
    return rows;
}
