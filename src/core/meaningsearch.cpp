/*
 * Turns the words of a search into byte keys in the list's own encoding and compares them with the
 * meaning's bytes, so that cells need no decoding except for a non-ASCII character before a match.
 * Finding rows takes two passes: a coarse one for lines that hold the longest key anywhere, then
 * matches() on each hit, which tests every key against the meaning cell alone. The encoding given
 * must therefore be that of the cells searched.
 */
#include "core/meaningsearch.h"

#include "core/search.h"

#include <algorithm>
#include <utility>

// Each part's threads split the words at once, so no shared expression does it.
QStringList wordsOf(const QStringList &texts)
{
    QStringList words;
    for (const QString &text : texts) {
        QString word;
        for (const QChar c : text) {
            if (!c.isSpace())
                word += c;
            else if (!word.isEmpty())
                words.append(std::exchange(word, {}));
        }
        // The end of a text ends a word too: "AB" and "CD" stay two words.
        if (!word.isEmpty())
            words.append(word);
    }
    return words;
}

MeaningSearch::MeaningSearch(const QStringList &words, TextEncoding encoding) : m_encoding(encoding)
{
    for (const QString &word : words) {
        const std::optional<QByteArray> key = searchKey(searchBoxText(word), encoding);
        // One word without a key empties them all; skipping just that word would find rows that
        // lack it.
        if (!key || key->isEmpty()) {
            m_keys.clear();
            return;
        }
        m_keys.push_back(*key);
    }
}

bool MeaningSearch::matches(const CellTable &cells, qsizetype row) const
{
    if (m_keys.empty() || cells.isErrorRow(row))
        return false;
    const QByteArrayView meaning = cells.meaningBytes(row);
    return std::all_of(m_keys.begin(), m_keys.end(),
                       [&](const QByteArray &key) { return holdsAtAWordsStart(meaning, key); });
}

QByteArray MeaningSearch::heldKey() const
{
    const auto longest = std::max_element(m_keys.begin(), m_keys.end(),
                                          [](const QByteArray &one, const QByteArray &other) {
                                              return one.size() < other.size();
                                          });
    return longest == m_keys.end() ? QByteArray() : *longest;
}

QList<qsizetype> MeaningSearch::findRows(const CellTable &cells, qsizetype most) const
{
    QList<qsizetype> rows;
    if (m_keys.empty())
        return rows;
    const QByteArray held = heldKey();
    // Going on from row + 1 adds a row once, however often it holds the key.
    for (qsizetype row = cells.findHolding(held, 0); row >= 0 && rows.size() < most;
         row = cells.findHolding(held, row + 1)) {
        if (matches(cells, row))
            rows.append(row);
    }
    return rows;
}

bool MeaningSearch::holdsAtAWordsStart(QByteArrayView meaning, QByteArrayView key) const
{
    // A hit inside a word doesn't end the search: in "SMART ART", "ART" fails at 2 and matches at
    // 6.
    for (qsizetype at = 0; at + key.size() <= meaning.size(); ++at) {
        if (beginsWith(meaning.sliced(at), key) && startsAWord(meaning, at))
            return true;
    }
    return false;
}

// The character before is read whole: a UTF-8 one from its first byte.
bool MeaningSearch::startsAWord(QByteArrayView meaning, qsizetype at) const
{
    if (at == 0)
        return true;
    const auto byte = static_cast<unsigned char>(meaning[at - 1]);
    if (byte < 128)
        return !QChar::isLetterOrNumber(byte);
    qsizetype from = at - 1;
    if (m_encoding == TextEncoding::Utf8) {
        // Steps back over at most four bytes, the longest UTF-8 character.
        while (from > 0 && at - from < 4 && isUtf8Continuation(meaning[from]))
            --from;
    }
    const QString before = decodeText(meaning.sliced(from, at - from), m_encoding);
    // Whole code points, so that a letter stored as a surrogate pair is still seen as a letter.
    const QList<uint> characters = before.toUcs4();
    return characters.isEmpty() || !QChar::isLetterOrNumber(characters.back());
}
