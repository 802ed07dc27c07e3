#pragma once

#include "core/reading/linelist.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

// The cells of a line that holds a ";": the acronym before the first ";", then the meaning after
// it, cut to its first 255 characters.
struct LineCells
{
    QByteArrayView acronym;
    QByteArrayView meaning;
};

LineCells cellsOf(QByteArrayView line, TextEncoding encoding);

// The acronym and meaning cells of every line of one or more line lists, one list's lines after
// another's. A line reads as a row: the acronym before the first ";", then the meaning after it,
// cut to its first 255 characters; a line without ";" is an error row. The table takes over the
// lists and adds nothing to them: a line is read into cells, and a cell decoded, only when it is
// read. Copies share the lists, which nothing changes, so that a table goes from the reading
// thread to the window as a value. All the lists of a table are of one encoding (see
// followedBy()).
class CellTable
{
public:
    CellTable() = default;
    explicit CellTable(LineList lines);

    // This table's rows, then those of `next`. Where one of the two is UTF-8 and the other
    // Windows-1252, the Windows-1252 one's text is made UTF-8, which reads as the same rows.
    CellTable followedBy(const CellTable &next) const;

    qsizetype count() const { return m_count; }
    // A line without ";", whose cells read "ERROR" and "Undefined Acronym".
    bool isErrorRow(qsizetype row) const;
    QByteArrayView acronymBytes(qsizetype row) const;
    QByteArrayView meaningBytes(qsizetype row) const;
    // The first row from `from` up to `to`, not included, whose acronym begins with the key (see
    // beginsWith()), or -1. The key holds no ";" and no line end, as searchKey() makes sure.
    qsizetype findAcronym(QByteArrayView key, qsizetype from, qsizetype to) const;
    // The first row from `from` on whose line holds the key somewhere (see
    // LineList::findHolding()), or -1: error rows too.
    qsizetype findHolding(QByteArrayView key, qsizetype from) const;
    QString acronym(qsizetype row) const;
    QString meaning(qsizetype row) const;
    TextEncoding encoding() const;

private:
    // A list of the table, and the table's row its first line is.
    struct Lines
    {
        std::shared_ptr<const LineList> list;
        qsizetype firstRow = 0;
    };

    // The list the row lies in.
    const Lines &linesOf(qsizetype row) const;
    void append(std::shared_ptr<const LineList> list);

    std::vector<Lines> m_lines;
    qsizetype m_count = 0;
};
