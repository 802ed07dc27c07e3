#pragma once

#include "core/celltable.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

// The words of the texts, which blanks part: a search by meaning may come as one text or several.
QStringList wordsOf(const QStringList &texts);

// The one rule by which every search by meaning, the terminal's and the desktop's, decides which
// rows its words find: those whose meaning holds each word at the start of a word of its own,
// anywhere in it. Each word is taken as the search box holds it (each letter its capital), and the
// letters a to z of the meaning as capitals, every other character as it is; a word of the
// meaning starts where the character before it is no letter or digit. Error rows have no meaning
// of the list's and are never found. No words, or a word that no meaning can hold (see
// searchKey()), find no row.
class MeaningSearch
{
public:
    MeaningSearch(const QStringList &words, TextEncoding encoding);

    bool findsNothing() const { return m_keys.empty(); }
    bool matches(const CellTable &cells, qsizetype row) const;
    // What every line that matches holds somewhere: its longest word, which the fewest lines do.
    QByteArray heldKey() const;
    // The matching rows in the list's order, at most `most`: only the lines that hold heldKey()
    // are read into cells (see CellTable::findHolding()).
    QList<qsizetype> findRows(const CellTable &cells, qsizetype most) const;

private:
    bool holdsAtAWordsStart(QByteArrayView meaning, QByteArrayView key) const;
    bool startsAWord(QByteArrayView meaning, qsizetype at) const;

    std::vector<QByteArray> m_keys;
    TextEncoding m_encoding;
};
