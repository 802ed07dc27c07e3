#pragma once

#include "linelist.h"

#include <QByteArray>
#include <QString>

#include <vector>

// How one line reads as a row: the acronym before the first ";", then the meaning after it, cut
// to its first 255 characters. A line without ";" is an error row.
struct LineCells
{
    bool hasSeparator = false;
    qsizetype acronymLength = 0;
    qsizetype meaningLength = 0;
};

LineCells readCells(QByteArrayView line, TextEncoding encoding);

// The acronym and meaning cells of every line of a line list. The table takes over the list: the
// cells stay in its text, each row adds only the lengths of its two cells, and a cell is decoded
// when read.
class CellTable
{
public:
    CellTable() = default;
    explicit CellTable(LineList lines);

    qsizetype count() const { return m_lines.count(); }
    QByteArrayView acronymBytes(qsizetype row) const;
    QByteArrayView meaningBytes(qsizetype row) const;
    // Whether the acronym begins with the key, in place: see beginsWith().
    bool acronymBeginsWith(qsizetype row, QByteArrayView key) const;
    QString acronym(qsizetype row) const;
    QString meaning(qsizetype row) const;
    TextEncoding encoding() const { return m_lines.encoding(); }

private:
    // A meaning is at most 255 characters of up to 4 bytes, so 16 bits hold its length, and the
    // value no meaning reaches marks an error row.
    static constexpr quint64 ErrorRow = 0xFFFF;
    struct Row
    {
        quint64 acronymLength : 48;
        quint64 meaningLength : 16;
    };
    static_assert(sizeof(Row) == 8);

    LineList m_lines;
    std::vector<Row> m_rows;
};
