/*
 * Makes the searched text into a key in the cells' encoding once, then leaves the search of rows
 * to CellTable; without a key no row matches.
 */
#include "core/acronymsearch.h"

#include "core/search.h"

#include <algorithm>

std::optional<QByteArray> AcronymSearch::keyOf(const QString &text, TextEncoding encoding)
{
    if (text.isEmpty())
        return std::nullopt;
    return searchKey(searchBoxText(text), encoding);
}

AcronymSearch::AcronymSearch(const CellTable &cells, const QString &text)
    : m_cells(cells), m_key(keyOf(text, cells.encoding()))
{ }

qsizetype AcronymSearch::findRow(qsizetype from, qsizetype to) const
{
    if (!m_key)
        return -1;
    return m_cells.findAcronym(*m_key, from, std::min(to, m_cells.count()));
}

bool AcronymSearch::isWholeAcronym(qsizetype row) const
{
    // Meant for a row findRow() gave: its acronym is known to begin with the key, so equal lengths
    // make it the whole text.
    return m_key && m_cells.acronymBytes(row).size() == m_key->size();
}
