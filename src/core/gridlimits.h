#pragma once

#include <QtGlobal>

#include <limits>

// The most rows of a height whose total height a view can count in its pixels, which are ints.
constexpr qsizetype maxRowCount(int rowHeight)
{
    return std::numeric_limits<int>::max() / rowHeight;
}

// Every row of the program's grid is this high.
inline constexpr int GridRowHeight = 18;
// The most lines a list may have: as many as the grid can count. A list with more is an error.
inline constexpr qsizetype GridLineLimit = maxRowCount(GridRowHeight);
