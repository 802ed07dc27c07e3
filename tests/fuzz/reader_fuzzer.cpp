// Reads any bytes as a data file: lines, cells and the search's matching, each checked against a
// plain reading of the rules, one character at a time; and the lines split in parts at once, as
// the program splits a long list, against those split in one.

#include "core/celltable.h"
#include "core/reading/linelist.h"
#include "core/search.h"

#include <QStringList>

#include <cstdint>
#include <cstdlib>

using namespace Qt::StringLiterals;

// The line rules, byte by byte: a NUL ends the text, CR LF, LF and CR end lines.
static QList<QByteArray> linesByTheRules(QByteArray text)
{
    text.truncate(text.indexOf('\0') < 0 ? text.size() : text.indexOf('\0'));
    if (encodingOf(text) == TextEncoding::Utf8 && text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    QList<QByteArray> lines;
    QByteArray line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        lines.append(line);
        line.clear();
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

// Whether the acronym's first characters, a to z taken as capitals, are the search text.
static bool beginsWithByCharacters(const QString &acronym, const QString &searchText)
{
    const QList<uint> cell = acronym.toUcs4();
    const QList<uint> text = searchText.toUcs4();
    if (cell.size() < text.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const uint c = cell[i] >= 'a' && cell[i] <= 'z' ? cell[i] - 'a' + 'A' : cell[i];
        if (c != text[i])
            return false;
    }
    return true;
}

static void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Parts of one 64-byte block each, so that a short input has its parts' edges everywhere.
static void checkSplitInParts(const QByteArray &text, const LineList &inOne)
{
    SplitSteps steps;
    steps.parts = 5;
    steps.minPartBytes = 64;
    const LineList inParts(ByteBlock(text.data(), size_t(text.size())), LineList::NoLimit,
                           NeverStop, steps);
    check(inParts.count() == inOne.count() && inParts.encoding() == inOne.encoding());
    for (qsizetype i = 0; i < inOne.count(); ++i) {
        check(inParts.at(i) == inOne.at(i) && inParts.holdsSeparator(i) == inOne.holdsSeparator(i));
        check(inParts.textFrom(i) == inOne.textFrom(i));
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    const LineList lines(text);
    const QList<QByteArray> expected = linesByTheRules(text);
    check(lines.count() == expected.size());
    for (qsizetype i = 0; i < lines.count(); ++i)
        check(lines.at(i) == expected[i]);
    checkSplitInParts(text, lines);

    const CellTable cells{LineList(text)};
    QStringList searchTexts{"NA", "A", " ", u"É"_s, u"€"_s, u"ÿ"_s, u"Ω"_s, "A;", "\r", "\n"};
    if (cells.count() > 0)
        searchTexts.append(cells.acronym(0).left(3).toUpper());
    searchTexts.removeAll(QString());
    QList<std::optional<QByteArray>> keys;
    for (const QString &searchText : searchTexts)
        keys.append(searchKey(searchText, cells.encoding()));
    QList<qsizetype> nextFound(searchTexts.size(), -1);
    for (qsizetype row = 0; row < cells.count(); ++row) {
        const QString acronym = cells.acronym(row);
        const QString meaning = cells.meaning(row);
        check(meaning.toUcs4().size() <= 255);
        for (qsizetype i = 0; i < searchTexts.size(); ++i) {
            const bool found = keys[i] && cells.findAcronym(*keys[i], row, row + 1) == row;
            check(found == beginsWithByCharacters(acronym, searchTexts[i]));
            // The search over a range of rows stops at the same rows as the row-by-row rule.
            if (keys[i] && nextFound[i] < row)
                nextFound[i] = cells.findAcronym(*keys[i], row, cells.count());
            check(found == (keys[i] && nextFound[i] == row));
        }
    }
    return 0;
}
