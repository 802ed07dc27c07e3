#pragma once

#include "core/celltable.h"

#include <QList>
#include <QString>

// A row whose acronym begins with a search text, and its cells as the grid shows them.
struct AcronymMatch
{
    qsizetype row;
    QString acronym;
    QString meaning;

    bool operator==(const AcronymMatch &) const = default;
};

// The first `most` rows, in the list's order, whose acronym begins with the text by the search
// box's rules: the text as the box holds it, each letter its capital, and the letters a to z of
// the acronym taken as capitals. Error rows (lines without ";") are never matched, and a text
// that is empty or blank, or that no acronym can begin with, matches nothing.
QList<AcronymMatch> acronymMatches(const CellTable &cells, const QString &text, qsizetype most);
