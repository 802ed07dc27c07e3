#pragma once

#include "core/reading/linebytes.h"
#include "core/reading/textencoding.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The text as the search box holds it, typed or pasted: each letter its capital, one character for
// one.
QString searchBoxText(QString typed);

// What a text from outside the box, which a call gives, puts in the box of the length given, as
// typing could have put it there: the text up to its first line end, without the control
// characters that keys do not type, at most that length (no character cut in two), each letter
// its capital.
QString textForSearchBox(QStringView text, qsizetype length);

// The acronym in a text the user selected in another program, for a box of the length given: the
// selection's first line (blanks and line ends before it skipped), at most that length, with the
// blanks and punctuation around it taken off: "(NATO)," and " NATO. " give NATO. Punctuation
// within stays ("R&D", "AT&T", "Wi-Fi"), and so does the last full stop of an abbreviation that
// holds another ("e.g.", "U.S.").
QString acronymOfSelection(QStringView selection, qsizetype length);

// The search text as bytes in the cells' encoding, to compare with cells in place; nothing when no
// acronym can begin with it: a character of it has no such bytes, or it holds a ";" or a line end.
std::optional<QByteArray> searchKey(const QString &searchText, TextEncoding encoding);

// Whether the acronym begins with the key, the letters a to z of the acronym taken as capitals and
// every other byte as it is.
inline bool beginsWith(QByteArrayView acronym, QByteArrayView key)
{
    if (acronym.size() < key.size())
        return false;
    for (qsizetype i = 0; i < key.size(); ++i) {
        if (capital(acronym[i]) != key[i])
            return false;
    }
    return true;
}
