#pragma once

#include "core/celltable.h"
#include "system/readonlyfile.h"

#include <functional>
#include <optional>

// Which lines of a list a front end may want: those whose first byte is one of `firstCapitals`,
// and those that hold `heldKey` anywhere, the letters a to z of the line taken as capitals (see
// beginsWith()). A line that neither picks is not looked at again.
struct LineFilter
{
    QByteArray firstCapitals;
    QByteArray heldKey;

    bool operator==(const LineFilter &) const = default;
};

// How a front end takes the lines of a list it may want, a part of the list at a time:
// `filterFor` tells which, once the text's encoding is known; `take` makes what it wants of a
// part's picked lines, on the part's thread; `give` hands each part's over, on the calling thread,
// in the list's order, and returns whether to go on. When the file changed while it was read,
// `takeBack` returns whether what was given can be taken back, so that the list is read again.
struct LineTaking
{
    std::function<LineFilter(TextEncoding)> filterFor;
    std::function<void(int slot, const CellTable &lines)> take;
    std::function<bool(int slot)> give;
    std::function<bool()> takeBack;
};

// The slots that take() and give() are called with lie from 0 to this, not included.
int pickingSlots();

// Reads the lines of the file as readDataFile() and LineList read them, and hands over those the
// filter picks (see LineTaking), each part's as a table of cells in the list's encoding (UTF-8 for
// lines of ASCII, which read alike in either, when they are picked before it is known). Raises
// AppError as readDataFile() does, and for a list of more than `lineLimit` lines. Returns the
// list's line count when the text was laid out, which counts them; nothing when it was picked in
// one pass, which does not (a list has no more lines than bytes).
//
// Nothing of the list is kept but a few parts of a megabyte and their picked lines, read a few
// parts at once. Where the lines picked cannot read otherwise once the whole text is laid out
// (ASCII before any character 0, of a filter the same in either encoding), each part is picked as
// it is read, in one pass; from the first part whose lines could, the text is laid out
// (countDataFile()) and the rest of it read again to pick them. A UTF-16 list is read whole, and
// handed over as one part.
std::optional<qsizetype> readPickedLines(const ReadOnlyFile &file, qsizetype lineLimit,
                                         const LineTaking &taking);
