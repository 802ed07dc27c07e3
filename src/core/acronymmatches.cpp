#include "core/acronymmatches.h"

#include "core/search.h"

QList<AcronymMatch> acronymMatches(const CellTable &cells, const QString &text, qsizetype most)
{
    QList<AcronymMatch> matches;
    if (text.trimmed().isEmpty())
        return matches;
    const std::optional<QByteArray> key = searchKey(searchBoxText(text), cells.encoding());
    if (!key)
        return matches;
    const qsizetype count = cells.count();
    for (qsizetype row = cells.findAcronym(*key, 0, count); row >= 0 && matches.size() < most;
         row = cells.findAcronym(*key, row + 1, count)) {
        if (!cells.isErrorRow(row))
            matches.append({row, cells.acronym(row), cells.meaning(row)});
    }
    return matches;
}
