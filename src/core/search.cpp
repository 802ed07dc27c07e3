/*
 * Prepares text on both sides of a search: typed, pasted or selected text is cut down to what the
 * box may hold, and the box's text becomes the bytes that cells are compared with.
 * acronymOfSelection() leaves letters as they are; capitals come from searchBoxText().
 */
#include "core/search.h"

static bool holdsLineByte(QByteArrayView key)
{
    return key.contains(';') || key.contains('\r') || key.contains('\n');
}

QString searchBoxText(QString typed)
{
    // Taken one QChar at a time, the length cannot change: "ß" stays, where QString::toUpper()
    // would give "SS".
    for (QChar &c : typed)
        c = c.toUpper();
    return typed;
}

static bool endsALine(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

QString textForSearchBox(QStringView text, qsizetype length)
{
    QString line;
    for (qsizetype i = 0; i < text.size() && !endsALine(text[i]); ++i) {
        // With length 3, "AB" and an emoji of two units gives "AB": 2 + 2 is over 3.
        const qsizetype units = text[i].isHighSurrogate() ? 2 : 1;
        if (line.size() + units > length)
            break;
        if (text[i].category() != QChar::Other_Control)
            line.append(text.mid(i, units));
        i += units - 1;
    }
    return searchBoxText(line);
}

// Blanks, line ends and controls, which stand around a selected word, and punctuation.
static bool standsAround(QChar c)
{
    return c.isSpace() || c.isPunct() || c.category() == QChar::Other_Control;
}

QString acronymOfSelection(QStringView selection, qsizetype length)
{
    qsizetype start = 0;
    while (start < selection.size() && selection[start].isSpace())
        ++start;
    qsizetype end = start;
    while (end < selection.size() && end - start < length && !endsALine(selection[end]))
        ++end;
    QStringView line = selection.sliced(start, end - start);
    while (!line.isEmpty() && standsAround(line.front()))
        line = line.sliced(1);
    qsizetype kept = line.size();
    while (kept > 0 && standsAround(line[kept - 1]))
        --kept;
    // "e.g.," is trimmed to "e.g", which holds a full stop, so the next one is kept; "NATO." loses
    // its own.
    const bool abbreviation
            = kept < line.size() && line[kept] == u'.' && line.first(kept).contains(u'.');
    return line.first(kept + (abbreviation ? 1 : 0)).toString();
}

std::optional<QByteArray> searchKey(const QString &searchText, TextEncoding encoding)
{
    QByteArray key = encodeText(searchText, encoding);
    // Decoding back shows up a character the encoding lacks, as it does not return the same.
    if (holdsLineByte(key) || decodeText(key, encoding) != searchText)
        return std::nullopt;
    return key;
}
