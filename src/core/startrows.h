#pragma once

#include <QtGlobal>

#include <optional>

// What the grid shows when the window opens.
enum class StartRows {
    // The data file is missing: the lines that say so.
    MissingFileLines,
    // A short list, read already: all of its lines, so that the grid is filled once.
    AllLines,
    // The list's first lines, as many as a screen shows; all lines follow once they are read.
    FirstLines,
    // Nothing could be read: the grid keeps its empty rows, and the error shows once the window
    // has opened.
    EmptyRows,
};

// The most lines a list may have to go into the grid before the window shows: filling the grid
// with them costs a few milliseconds.
inline constexpr qsizetype LinesFilledBeforeTheWindow = 100'000;

// What the grid shows at start, from whether the data file is there, whether its first lines
// could be read, and how many lines it has when all of them have been read without error already.
StartRows startRowsFor(bool dataFilePresent, bool firstLinesRead,
                       std::optional<qsizetype> allLinesRead);

// Whether the rows shown at start are all the rows there will be.
constexpr bool areAllRows(StartRows rows)
{
    return rows == StartRows::MissingFileLines || rows == StartRows::AllLines;
}
