#pragma once

#include <optional>

// The next row after the selected one that matches, trying the rows below it to the last, then
// row 0 onwards up to the row above it; the selected row itself is never tried, so with one row
// nothing is. `matches` is called with each row tried, in that order.
template<typename Matches>
std::optional<int> findNextRow(int selectedRow, int rowCount, Matches matches)
{
    for (int step = 1; step < rowCount; ++step) {
        int row = selectedRow + step;
        if (row >= rowCount)
            row -= rowCount;
        if (matches(row))
            return row;
    }
    return std::nullopt;
}
