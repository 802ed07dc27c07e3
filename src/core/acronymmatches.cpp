/*
 * Finds the rows of a cell table that answer typed text, in two ways. One collects matches up to a
 * limit: rows found by acronym come first, and rows found by words of the meaning fill the places
 * left. The other takes several texts, searches by acronym alone without a limit, and gives sorted
 * row numbers.
 */
#include "core/acronymmatches.h"

#include "core/acronymsearch.h"
#include "core/meaningsearch.h"

#include <algorithm>

// Text made up of short words alone gives an empty list, and then no meaning search is made.
static QStringList meaningWordsOf(const QString &text)
{
    QStringList words = wordsOf({text});
    words.removeIf([](const QString &word) { return word.size() < MeaningWordLength; });
    return words;
}

static void addMeaningMatches(QList<AcronymMatch> &matches, const CellTable &cells,
                              const QString &text, qsizetype most)
{
    const QStringList words = meaningWordsOf(text);
    if (words.isEmpty() || matches.size() >= most)
        return;
    const qsizetype byAcronym = matches.size();
    // Looks only at the matches that were there before the meaning search, so it relies on
    // findRows to give a row once.
    const auto foundByAcronym = [&](qsizetype row) {
        return std::any_of(matches.cbegin(), matches.cbegin() + byAcronym,
                           [row](const AcronymMatch &match) { return match.row == row; });
    };
    // Asks for the full limit, since rows already found by acronym are dropped: with a limit of 5
    // and 2 acronym matches, 5 found rows still leave at least the 3 needed.
    for (const qsizetype row : MeaningSearch(words, cells.encoding()).findRows(cells, most)) {
        if (matches.size() >= most)
            break;
        if (!foundByAcronym(row))
            matches.append({row, cells.acronym(row), cells.meaning(row), false, true});
    }
}

QList<AcronymMatch> acronymMatches(const CellTable &cells, const QString &text, qsizetype most)
{
    QList<AcronymMatch> matches;
    if (text.trimmed().isEmpty())
        return matches;
    const AcronymSearch search(cells, text);
    const qsizetype count = cells.count();
    for (qsizetype row = search.findRow(0, count); row >= 0 && matches.size() < most;
         row = search.findRow(row + 1, count)) {
        // Error rows are passed over and don't count towards the limit.
        if (!cells.isErrorRow(row))
            matches.append(
                    {row, cells.acronym(row), cells.meaning(row), search.isWholeAcronym(row)});
    }
    addMeaningMatches(matches, cells, text, most);
    return matches;
}

QList<qsizetype> lookedUpRows(const CellTable &cells, const QStringList &texts, bool wholeOnly,
                              QList<bool> *textsFound)
{
    QList<qsizetype> rows;
    if (textsFound)
        *textsFound = QList<bool>(texts.size(), false);
    const qsizetype count = cells.count();
    for (qsizetype text = 0; text < texts.size(); ++text) {
        const AcronymSearch search(cells, texts[text]);
        for (qsizetype row = search.findRow(0, count); row >= 0;
             row = search.findRow(row + 1, count)) {
            if (cells.isErrorRow(row) || (wholeOnly && !search.isWholeAcronym(row)))
                continue;
            rows.append(row);
            if (textsFound)
                (*textsFound)[text] = true;
        }
    }
    // Rows were added text by text, so they may repeat and be out of order: 4, 9 and then 2, 4
    // become 2, 4, 9. The sort must come first, as std::unique removes only neighbouring
    // duplicates.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}
