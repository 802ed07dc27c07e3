#include "core/chosenrow.h"

#include "core/acronymsearch.h"

static bool holdsTheChosenCells(const CellTable &cells, qsizetype row, const ChosenRow &chosen)
{
    return row >= 0 && row < cells.count() && !cells.isErrorRow(row)
           && cells.acronym(row) == chosen.acronym && cells.meaning(row) == chosen.meaning;
}

// Only the rows the search finds are decoded, so that a list of millions is gone through at the
// speed of the search box's search.
std::optional<qsizetype> rowToShow(const CellTable &cells, const ChosenRow &chosen)
{
    if (holdsTheChosenCells(cells, chosen.row, chosen))
        return chosen.row;
    const AcronymSearch search(cells, chosen.acronym);
    const qsizetype firstBeginning = search.findRow(0, cells.count());
    for (qsizetype row = firstBeginning; row >= 0; row = search.findRow(row + 1, cells.count())) {
        if (holdsTheChosenCells(cells, row, chosen))
            return row;
    }
    if (firstBeginning < 0)
        return std::nullopt;
    return firstBeginning;
}
