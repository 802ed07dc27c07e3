#pragma once

#include <optional>
#include <utility>

// The next row after the selected one that matches, trying the rows below it to the last, then
// row 0 onwards up to the row above it; the selected row itself is never tried, so with one row
// nothing is. With no row selected, every row is tried from row 0. `findIn(from, to)` gives the
// first matching row from `from` up to `to`, not included, or -1; it is asked for the rows below
// the selected one first, then for those above it.
template<typename FindIn>
std::optional<int> findNextRow(int selectedRow, int rowCount, FindIn findIn)
{
    const bool selected = selectedRow >= 0 && selectedRow < rowCount;
    const std::pair<int, int> ranges[]
            = {{selected ? selectedRow + 1 : 0, rowCount}, {0, selected ? selectedRow : 0}};
    for (const auto &[from, to] : ranges) {
        if (from >= to)
            continue;
        if (const auto row = findIn(from, to); row >= 0)
            return int(row);
    }
    return std::nullopt;
}
