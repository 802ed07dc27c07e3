#include "core/lookuprows.h"

#include "core/acronymmatches.h"
#include "core/acronymsearch.h"
#include "core/meaningsearch.h"
#include "core/reading/pickedlines.h"

#include <utility>
#include <vector>

// The lines a row of the query may be in: those that begin with a text's first byte, or that
// hold the meaning's longest word.
static LineFilter filterOf(const LookupQuery &query, const QStringList &words,
                           TextEncoding encoding)
{
    LineFilter filter;
    if (query.byMeaning) {
        filter.heldKey = MeaningSearch(words, encoding).heldKey();
        return filter;
    }
    for (const QString &text : query.texts) {
        if (const std::optional<QByteArray> key = AcronymSearch::keyOf(text, encoding);
            key && !key->isEmpty())
            filter.firstCapitals += key->front();
    }
    return filter;
}

static QList<FoundRow> rowsOf(const CellTable &cells, const QList<qsizetype> &rows)
{
    QList<FoundRow> found;
    found.reserve(rows.size());
    for (const qsizetype row : rows)
        found.append({cells.acronym(row), cells.meaning(row)});
    return found;
}

// What each part found, kept from its thread until it is written.
struct PartRows
{
    QList<FoundRow> rows;
    QList<bool> textsFound;
};

LookupResult lookUpRows(const ReadOnlyFile &file, qsizetype lineLimit, const LookupQuery &query,
                        const RowsSink &sink)
{
    LookupResult result{QList<bool>(query.texts.size(), false)};
    std::vector<PartRows> parts{size_t(pickingSlots())};
    LineTaking taking;
    const QStringList words = query.byMeaning ? wordsOf(query.texts) : QStringList();
    taking.filterFor = [&](TextEncoding encoding) { return filterOf(query, words, encoding); };
    taking.take = [&](int slot, const CellTable &cells) {
        PartRows &part = parts[size_t(slot)];
        if (query.byMeaning)
            part.rows = rowsOf(
                    cells, MeaningSearch(words, cells.encoding()).findRows(cells, cells.count()));
        else
            part.rows = rowsOf(cells,
                               lookedUpRows(cells, query.texts, query.wholeOnly, &part.textsFound));
    };
    taking.give = [&](int slot) {
        PartRows &part = parts[size_t(slot)];
        for (qsizetype text = 0; text < part.textsFound.size(); ++text)
            result.textsFound[text] = result.textsFound[text] || part.textsFound[text];
        result.written = sink.write(std::exchange(part.rows, {}));
        return result.written;
    };
    taking.takeBack = [&] {
        result.textsFound.fill(false);
        return sink.takeBack();
    };
    readPickedLines(file, lineLimit, taking);
    return result;
}
