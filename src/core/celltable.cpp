#include "celltable.h"

#include "hugepages.h"
#include "search.h"

static constexpr qsizetype MaxMeaningCharacters = 255;

static const QByteArrayView ErrorAcronym = "ERROR";
static const QByteArrayView ErrorMeaning = "Undefined Acronym";

LineCells readCells(QByteArrayView line, TextEncoding encoding)
{
    const qsizetype separator = line.indexOf(';');
    if (separator < 0)
        return {};
    const QByteArrayView meaning = line.sliced(separator + 1);
    return {true, separator, prefixLength(meaning, MaxMeaningCharacters, encoding)};
}

CellTable::CellTable(LineList lines) : m_lines(std::move(lines))
{
    m_rows.reserve(size_t(m_lines.count()));
    adviseHugePages(m_rows.data(), m_rows.capacity() * sizeof(Row));
    for (qsizetype i = 0; i < m_lines.count(); ++i) {
        const LineCells cells = readCells(m_lines.at(i), m_lines.encoding());
        const quint64 meaningLength = cells.hasSeparator ? quint64(cells.meaningLength) : ErrorRow;
        m_rows.push_back({quint64(cells.acronymLength), meaningLength});
    }
}

QByteArrayView CellTable::acronymBytes(qsizetype row) const
{
    const Row &cells = m_rows[size_t(row)];
    if (cells.meaningLength == ErrorRow)
        return ErrorAcronym;
    return m_lines.at(row).first(qsizetype(cells.acronymLength));
}

bool CellTable::acronymBeginsWith(qsizetype row, QByteArrayView key) const
{
    const Row &cells = m_rows[size_t(row)];
    if (cells.meaningLength == ErrorRow)
        return beginsWith(ErrorAcronym, key);
    return beginsWith(QByteArrayView(m_lines.lineStart(row), qsizetype(cells.acronymLength)), key);
}

QByteArrayView CellTable::meaningBytes(qsizetype row) const
{
    const Row &cells = m_rows[size_t(row)];
    if (cells.meaningLength == ErrorRow)
        return ErrorMeaning;
    return m_lines.at(row).sliced(qsizetype(cells.acronymLength) + 1,
                                  qsizetype(cells.meaningLength));
}

QString CellTable::acronym(qsizetype row) const
{
    return decodeText(acronymBytes(row), encoding());
}

QString CellTable::meaning(qsizetype row) const
{
    return decodeText(meaningBytes(row), encoding());
}
