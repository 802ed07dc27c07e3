#pragma once

#include "core/celltable.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The one rule by which every search, the search box's and the desktop's, decides which rows a
// text matches: those whose acronym begins with the text as the search box holds it (each letter
// its capital), the letters a to z of the acronym taken as capitals and every other character as
// it is. Error rows read "ERROR" as their acronym. An empty text, or one that no acronym can begin
// with (see searchKey()), matches no row.
class AcronymSearch
{
public:
    AcronymSearch(const CellTable &cells, const QString &text);

    // The first matching row from `from` up to `to`, not included, or -1. Rows beyond the cells
    // match nothing.
    qsizetype findRow(qsizetype from, qsizetype to) const;
    // Whether a matching row's acronym is the whole text, not only begins with it.
    bool isWholeAcronym(qsizetype row) const;

    // The bytes that a matching acronym of cells in the encoding begins with, its letters a to z
    // as capitals; nothing when the text matches no row.
    static std::optional<QByteArray> keyOf(const QString &text, TextEncoding encoding);

private:
    const CellTable &m_cells;
    std::optional<QByteArray> m_key;
};
