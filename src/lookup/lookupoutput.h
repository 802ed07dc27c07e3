#pragma once

#include "core/reading/listlookup.h"

#include <QList>
#include <QString>

// The rows, a line each, as glosk-lookup prints them: for a terminal, each acronym and then its
// meaning, the meanings aligned after the longest acronym (up to a point, so that one long acronym
// does not push every meaning off the screen); for anything else, the acronym, a tab and the
// meaning, for cut, sort and grep.
QString rowsText(const QList<FoundRow> &rows, bool forTerminal);
