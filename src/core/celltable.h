#pragma once

#include "core/reading/linelist.h"

#include <QByteArray>
#include <QString>

#include <memory>

// The cells of a line that holds a ";": the acronym before the first ";", then the meaning after
// it, cut to its first 255 characters.
struct LineCells
{
    QByteArrayView acronym;
    QByteArrayView meaning;
};

LineCells cellsOf(QByteArrayView line, TextEncoding encoding);

// The acronym and meaning cells of every line of a line list. A line reads as a row: the acronym
// before the first ";", then the meaning after it, cut to its first 255 characters; a line without
// ";" is an error row. The table takes over the list and adds nothing to it: a line is read into
// cells, and a cell decoded, only when it is read. Copies share the list, which nothing changes,
// so that a table goes from the reading thread to the window as a value.
class CellTable
{
public:
    CellTable();
    explicit CellTable(LineList lines);

    qsizetype count() const { return m_lines->count(); }
    // A line without ";", whose cells read "ERROR" and "Undefined Acronym".
    bool isErrorRow(qsizetype row) const { return !m_lines->holdsSeparator(row); }
    QByteArrayView acronymBytes(qsizetype row) const;
    QByteArrayView meaningBytes(qsizetype row) const;
    // The first row from `from` up to `to`, not included, whose acronym begins with the key (see
    // beginsWith()), or -1. The key holds no ";" and no line end, as searchKey() makes sure.
    qsizetype findAcronym(QByteArrayView key, qsizetype from, qsizetype to) const;
    // The first row from `from` on whose line holds the key somewhere (see
    // LineList::findHolding()), or -1: error rows too.
    qsizetype findHolding(QByteArrayView key, qsizetype from) const
    {
        return m_lines->findHolding(key, from);
    }
    QString acronym(qsizetype row) const;
    QString meaning(qsizetype row) const;
    TextEncoding encoding() const { return m_lines->encoding(); }

private:
    std::shared_ptr<const LineList> m_lines;
};
