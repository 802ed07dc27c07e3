#pragma once

#include "core/celltable.h"

#include <QList>
#include <QString>

// A row that a search from the desktop matched, and its cells as the grid shows them.
struct AcronymMatch
{
    qsizetype row;
    QString acronym;
    QString meaning;
    // The acronym is the whole search text.
    bool whole = false;
    // The row was found by its meaning, not by its acronym.
    bool byMeaning = false;

    bool operator==(const AcronymMatch &) const = default;
};

// The rows a search from the desktop is given: those that the text matches by the search box's
// rule (AcronymSearch), in the list's order, but for three differences that suit a desktop's list
// of answers. Error rows are never given: their "ERROR" is no acronym of the list's. A blank text
// matches nothing: the desktop asks as soon as a word is begun. At most `most` rows are given.
// After them come the rows whose meaning holds each of the text's words of at least
// MeaningWordLength characters (MeaningSearch), if it has any, each row once.
QList<AcronymMatch> acronymMatches(const CellTable &cells, const QString &text, qsizetype most);

// A shorter word, which the desktop asks with as soon as it is begun, would find a row in most.
inline constexpr qsizetype MeaningWordLength = 3;

// The rows a look-up from a terminal prints: those that one of the texts matches by the search
// box's rule (AcronymSearch), each once, in the list's order, error rows left out; with
// `wholeOnly`, only those whose acronym is the whole text. `textsFound`, when given, is set for
// each text that matched a row.
QList<qsizetype> lookedUpRows(const CellTable &cells, const QStringList &texts, bool wholeOnly,
                              QList<bool> *textsFound = nullptr);
