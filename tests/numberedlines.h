#pragma once

#include <QByteArray>
#include <QHash>

// The text of a list of `count` lines, R0 to R<count - 1>, each with the meaning "row <number>",
// CR LF; the acronyms given replace those of their rows.
inline QByteArray numberedLines(int count, const QHash<int, QByteArray> &acronyms = {})
{
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        const QByteArray number = QByteArray::number(i);
        text += acronyms.value(i, "R" + number) + ";row " + number + "\r\n";
    }
    return text;
}
