#pragma once

#include "core/celltable.h"

#include <QString>

#include <optional>

// A row chosen among the desktop's search results: its number in the list that the search read,
// and its cells as they were there.
struct ChosenRow
{
    qsizetype row = -1;
    QString acronym;
    QString meaning;
};

// The row of these cells to show for a row chosen in a list that may be older: the chosen row
// when its cells are the same here; otherwise the first row with the same cells; otherwise the
// first whose acronym begins with the chosen acronym by the search box's rule (AcronymSearch);
// otherwise none. A row whose acronym does not begin with the chosen one is never given.
std::optional<qsizetype> rowToShow(const CellTable &cells, const ChosenRow &chosen);
