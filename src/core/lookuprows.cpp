#include "core/lookuprows.h"

#include "core/acronymmatches.h"
#include "core/acronymsearch.h"
#include "core/apperror.h"
#include "core/meaningsearch.h"
#include "core/reading/datafilebytes.h"
#include "core/reading/datafilelookup.h"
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

// The lines the limit leaves for the next list: those of the lists counted taken off, and, for
// lists picked in one pass, which are not counted, their sizes, which their lines cannot pass.
// Where that leaves a list too little room, the lists not counted are counted.
class LineRoom
{
public:
    explicit LineRoom(qsizetype lineLimit) : m_left(lineLimit) { }

    qsizetype roomFor(const ReadOnlyFile &file)
    {
        const std::optional<ReadOnlyFile::Version> version = file.version();
        if (version && version->size <= m_left - m_uncountedBytes)
            return m_left - m_uncountedBytes;
        for (const ReadOnlyFile *uncounted : std::exchange(m_uncounted, {}))
            m_left -= linesOf(*uncounted);
        m_uncountedBytes = 0;
        return m_left;
    }

    void take(const ReadOnlyFile &file, std::optional<qsizetype> lineCount)
    {
        if (lineCount) {
            m_left -= *lineCount;
            return;
        }
        m_uncounted.push_back(&file);
        m_uncountedBytes += file.version().value_or(ReadOnlyFile::Version()).size;
    }

private:
    static qsizetype linesOf(const ReadOnlyFile &file)
    {
        ReadSteps steps;
        steps.parts = pickingSlots();
        const std::optional<CountedFile> counted = countDataFile(file, steps);
        return counted ? counted->layout.lineCount : 0;
    }

    qsizetype m_left;
    std::vector<const ReadOnlyFile *> m_uncounted;
    qint64 m_uncountedBytes = 0;
};

// One list's rows; returns its line count when the read counted them.
static std::optional<qsizetype> lookUpListRows(const ReadOnlyFile &file, qsizetype lineLimit,
                                               const LookupQuery &query, const RowsSink &sink,
                                               LookupResult &result)
{
    std::vector<PartRows> parts{size_t(pickingSlots())};
    QList<bool> textsFound(query.texts.size(), false);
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
            textsFound[text] = textsFound[text] || part.textsFound[text];
        result.written = sink.write(std::exchange(part.rows, {}));
        return result.written;
    };
    taking.takeBack = [&] {
        textsFound.fill(false);
        return sink.takeBack();
    };
    const std::optional<qsizetype> lineCount = readPickedLines(file, lineLimit, taking);
    for (qsizetype text = 0; text < textsFound.size(); ++text)
        result.textsFound[text] = result.textsFound[text] || textsFound[text];
    return lineCount;
}

LookupResult lookUpRows(const std::vector<ReadOnlyFile> &files, qsizetype lineLimit,
                        const LookupQuery &query, const RowsSink &sink)
{
    LookupResult result;
    result.textsFound = QList<bool>(query.texts.size(), false);
    LineRoom room(lineLimit);
    for (const ReadOnlyFile &file : files) {
        if (!entryOf(file).present)
            continue;
        sink.startList(file.path());
        try {
            room.take(file, lookUpListRows(file, room.roomFor(file), query, sink, result));
        } catch (const AppError &error) {
            result.errors.append(error.message());
        }
        if (!result.written)
            break;
    }
    return result;
}
