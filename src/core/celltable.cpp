#include "core/celltable.h"

#include "core/search.h"

static constexpr qsizetype MaxMeaningCharacters = 255;

static const QByteArrayView ErrorAcronym = "ERROR";
static const QByteArrayView ErrorMeaning = "Undefined Acronym";

LineCells cellsOf(QByteArrayView line, TextEncoding encoding)
{
    const qsizetype separator = line.indexOf(';');
    const QByteArrayView meaning = line.sliced(separator + 1);
    return {line.first(separator),
            meaning.first(prefixLength(meaning, MaxMeaningCharacters, encoding))};
}

// No lines, shared by every empty table.
static std::shared_ptr<const LineList> noLines()
{
    static const auto none = std::make_shared<const LineList>();
    return none;
}

CellTable::CellTable() : m_lines(noLines()) { }

CellTable::CellTable(LineList lines) : m_lines(std::make_shared<const LineList>(std::move(lines)))
{ }

QByteArrayView CellTable::acronymBytes(qsizetype row) const
{
    if (!m_lines->holdsSeparator(row))
        return ErrorAcronym;
    const QByteArrayView line = m_lines->at(row);
    return cellsOf(line, encoding()).acronym;
}

// Only a row whose note promises a match has its text read: one with ";" whose first bytes are the
// key's, or an error row when the key begins "ERROR". A key without ";" and line ends that the
// line's first bytes match lies within the acronym, so the line need not be read into cells.
qsizetype CellTable::findAcronym(QByteArrayView key, qsizetype from, qsizetype to) const
{
    if (key.isEmpty())
        return from < to ? from : -1;
    const bool errorRowsMatch = beginsWith(ErrorAcronym, key);
    const char first = key[0];
    const char second = key.size() > 1 ? key[1] : '\0';
    const bool oneByte = key.size() == 1;
    return m_lines->findLine(from, to, [&](const LineList::LineHead &head, qsizetype row) {
        if (!head.holdsSeparator)
            return errorRowsMatch;
        return head.firstCapitals[0] == first && (oneByte || head.firstCapitals[1] == second)
               && beginsWith(m_lines->textFrom(row), key);
    });
}

QByteArrayView CellTable::meaningBytes(qsizetype row) const
{
    if (!m_lines->holdsSeparator(row))
        return ErrorMeaning;
    return cellsOf(m_lines->at(row), encoding()).meaning;
}

QString CellTable::acronym(qsizetype row) const
{
    return decodeText(acronymBytes(row), encoding());
}

QString CellTable::meaning(qsizetype row) const
{
    return decodeText(meaningBytes(row), encoding());
}
