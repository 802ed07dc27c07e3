#pragma once

#include "core/reading/datafilelookup.h"
#include "core/reading/linelist.h"
#include "core/reading/stopflag.h"

// A list's first lines, as many as a screen shows, and whether they are all its lines.
struct FirstLines
{
    LineList lines;
    bool areAll = false;
};

// The lists of acronyms that show one after another, read in three steps taken in turn: where the
// lists are, the first list's first lines, then all of the text of each list, its lines counted.
// A step that cannot read a list raises AppError.
class ListReader
{
public:
    virtual ~ListReader() = default;

    // Where the lists are, or where they were looked for when there is none.
    virtual ListsFound findLists() = 0;
    // Of the first list that is there, quickly read; when none is, the lines that say so. All the
    // rows only when there is no other list.
    virtual FirstLines firstLines() = 0;
    // The list that is there at `list` of the lists found. Raises AppError too when the lines
    // of the lists read so far and this one's are more than the limit. Once the stop is set,
    // gives up soon and gives back anything: it is not used.
    virtual CountedText wholeText(qsizetype list, const StopFlag &stop) = 0;
};
