#pragma once

#include "core/reading/linelist.h"

#include <QByteArray>

// The text a read kept, from its first line on, as its lines are read in place.
inline QByteArray wholeTextOf(CountedText text)
{
    const LineList lines(std::move(text));
    return lines.count() > 0 ? lines.textFrom(0).toByteArray() : QByteArray();
}
