/*
 * Chooses by precedence: a missing file first, then a short list fully read, then whatever first
 * lines there are.
 */
#include "core/startrows.h"

StartRows startRowsFor(bool dataFilePresent, bool firstLinesRead,
                       std::optional<qsizetype> allLinesRead)
{
    if (!dataFilePresent)
        return StartRows::MissingFileLines;
    if (allLinesRead && *allLinesRead <= LinesFilledBeforeTheWindow)
        return StartRows::AllLines;
    return firstLinesRead ? StartRows::FirstLines : StartRows::EmptyRows;
}
