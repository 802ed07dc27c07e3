#include "core/celltable.h"

#include "core/search.h"

static constexpr qsizetype MaxMeaningCharacters = 255;

static const QByteArrayView ErrorAcronym = "ERROR";
static const QByteArrayView ErrorMeaning = "Undefined Acronym";

struct CellLengths
{
    qsizetype acronym = 0;
    qsizetype meaning = 0;
};

// The lengths of the cells of a line that holds a ";".
static CellLengths readCells(QByteArrayView line, TextEncoding encoding)
{
    const qsizetype separator = line.indexOf(';');
    const QByteArrayView meaning = line.sliced(separator + 1);
    return {separator, prefixLength(meaning, MaxMeaningCharacters, encoding)};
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
    return line.first(readCells(line, encoding()).acronym);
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
    const QByteArrayView line = m_lines->at(row);
    const CellLengths cells = readCells(line, encoding());
    return line.sliced(cells.acronym + 1, cells.meaning);
}

QString CellTable::acronym(qsizetype row) const
{
    return decodeText(acronymBytes(row), encoding());
}

QString CellTable::meaning(qsizetype row) const
{
    return decodeText(meaningBytes(row), encoding());
}
