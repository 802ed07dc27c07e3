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

// A list of acronyms, read in three steps taken in turn: where the list is, its first lines, then
// all of its text, its lines counted. A step that cannot read the list raises AppError.
class ListReader
{
public:
    virtual ~ListReader() = default;

    // Where the list is, or where it was looked for when there is none.
    virtual DataFileLookUp lookUp() = 0;
    // Quickly read; for a missing list, the lines that say so.
    virtual FirstLines firstLines() = 0;
    // Once the stop is set, gives up soon and gives back anything: it is not used.
    virtual CountedText wholeText(const StopFlag &stop) = 0;
};
