/*
 * Presents one or more line lists as a single run of rows: each list is kept with the table row of
 * its first line, and a row number is turned into a list and a line within it. Cells are cut from
 * the line's bytes at each call, while error rows get fixed texts instead. Searches go through the
 * lists in row order and turn the line found back into a table row.
 */
#include "core/celltable.h"

#include "core/search.h"

#include <algorithm>

static constexpr qsizetype MaxMeaningCharacters = 255;

static const QByteArrayView ErrorAcronym = "ERROR";
static const QByteArrayView ErrorMeaning = "Undefined Acronym";

LineCells cellsOf(QByteArrayView line, TextEncoding encoding)
{
    // The line must hold a ";", or the separator would be -1 and no acronym could be taken.
    // "AB;x;y" parts at 2 into "AB" and "x;y": a later ";" belongs to the meaning.
    const qsizetype separator = line.indexOf(';');
    const QByteArrayView meaning = line.sliced(separator + 1);
    return {line.first(separator),
            meaning.first(prefixLength(meaning, MaxMeaningCharacters, encoding))};
}

CellTable::CellTable(LineList lines)
{
    append(std::make_shared<const LineList>(std::move(lines)));
}

void CellTable::append(std::shared_ptr<const LineList> list)
{
    // Counted before the move empties `list`; m_count still numbers the rows ahead of it, which is
    // this list's first row.
    const qsizetype count = list->count();
    m_lines.push_back({std::move(list), m_count});
    m_count += count;
}

// The same rows in UTF-8: the lines' text decoded and split again.
static std::shared_ptr<const LineList> asUtf8(const std::shared_ptr<const LineList> &list)
{
    if (list->encoding() == TextEncoding::Utf8 || list->count() == 0)
        return list;
    const QByteArray text = decodeText(list->textFrom(0), list->encoding()).toUtf8();
    return std::make_shared<const LineList>(QByteArrayView(text));
}

CellTable CellTable::followedBy(const CellTable &next) const
{
    // A table without lists reports UTF-8, so without the checks on the counts, joining it to a
    // Windows-1252 table would convert that one for nothing.
    const bool mixed = count() > 0 && next.count() > 0 && encoding() != next.encoding();
    CellTable joined;
    for (const CellTable *table : {this, &next}) {
        for (const Lines &lines : table->m_lines) {
            if (lines.list->count() > 0)
                joined.append(mixed ? asUtf8(lines.list) : lines.list);
        }
    }
    return joined;
}

const CellTable::Lines &CellTable::linesOf(qsizetype row) const
{
    if (m_lines.size() == 1)
        return m_lines.front();
    // The first list that starts beyond the row comes just after the one holding it: with lists
    // starting at 0, 100 and 250, row 100 finds the one at 250 and steps back to the one at 100.
    const auto after = std::upper_bound(
            m_lines.begin(), m_lines.end(), row,
            [](qsizetype row, const Lines &lines) { return row < lines.firstRow; });
    return *std::prev(after);
}

bool CellTable::isErrorRow(qsizetype row) const
{
    const Lines &lines = linesOf(row);
    return !lines.list->holdsSeparator(row - lines.firstRow);
}

QByteArrayView CellTable::acronymBytes(qsizetype row) const
{
    const Lines &lines = linesOf(row);
    const qsizetype line = row - lines.firstRow;
    if (!lines.list->holdsSeparator(line))
        return ErrorAcronym;
    return cellsOf(lines.list->at(line), encoding()).acronym;
}

QByteArrayView CellTable::meaningBytes(qsizetype row) const
{
    const Lines &lines = linesOf(row);
    const qsizetype line = row - lines.firstRow;
    if (!lines.list->holdsSeparator(line))
        return ErrorMeaning;
    return cellsOf(lines.list->at(line), encoding()).meaning;
}

// Only a row whose head promises a match has its text read: one with ";" whose first bytes are the
// key's, or an error row when the key begins "ERROR". A key without ";" and line ends that the
// line's first bytes match lies within the acronym, so the line need not be read into cells.
static qsizetype findAcronymIn(const LineList &list, QByteArrayView key, qsizetype from,
                               qsizetype to)
{
    if (key.isEmpty())
        return from < to ? from : -1;
    const bool errorRowsMatch = beginsWith(ErrorAcronym, key);
    const char first = key[0];
    // The '\0' decides nothing: a key of one byte is compared by its first byte alone.
    const char second = key.size() > 1 ? key[1] : '\0';
    const bool oneByte = key.size() == 1;
    return list.findLine(from, to, [&](const LineList::LineHead &head, qsizetype row) {
        if (!head.holdsSeparator)
            return errorRowsMatch;
        return head.firstCapitals[0] == first && (oneByte || head.firstCapitals[1] == second)
               && beginsWith(list.textFrom(row), key);
    });
}

qsizetype CellTable::findAcronym(QByteArrayView key, qsizetype from, qsizetype to) const
{
    for (const Lines &lines : m_lines) {
        const qsizetype end = lines.firstRow + lines.list->count();
        if (end <= from)
            continue;
        if (lines.firstRow >= to)
            break;
        const qsizetype found
                = findAcronymIn(*lines.list, key, std::max(from, lines.firstRow) - lines.firstRow,
                                std::min(to, end) - lines.firstRow);
        if (found >= 0)
            return lines.firstRow + found;
    }
    return -1;
}

qsizetype CellTable::findHolding(QByteArrayView key, qsizetype from) const
{
    for (const Lines &lines : m_lines) {
        if (lines.firstRow + lines.list->count() <= from)
            continue;
        const qsizetype found
                = lines.list->findHolding(key, std::max(from, lines.firstRow) - lines.firstRow);
        if (found >= 0)
            return lines.firstRow + found;
    }
    return -1;
}

QString CellTable::acronym(qsizetype row) const
{
    return decodeText(acronymBytes(row), encoding());
}

QString CellTable::meaning(qsizetype row) const
{
    return decodeText(meaningBytes(row), encoding());
}

TextEncoding CellTable::encoding() const
{
    // The first list speaks for all, since followedBy() brings the lists it joins to one encoding.
    return m_lines.empty() ? TextEncoding::Utf8 : m_lines.front().list->encoding();
}
