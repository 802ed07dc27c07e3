#pragma once

#include "textencoding.h"

#include <QByteArray>
#include <QByteArrayView>

#include <limits>
#include <vector>

// The lines of a text, in order, duplicates kept. The text is kept once, as it was read, and each
// line is read in place, so a list of a million lines costs one offset a line beyond the text.
//
// Line ends are CR LF, a lone LF and a lone CR; a character 0 ends the text; the last line needs
// no line end, and a line end at the very end adds no empty line. A text that is UTF-8 loses its
// byte-order mark.
class LineList
{
public:
    static constexpr qsizetype NoLimit = std::numeric_limits<qsizetype>::max();

    LineList() = default;
    // Keeps at most `lineLimit` lines; holdsAllLines() tells whether the text had more.
    explicit LineList(QByteArray text, qsizetype lineLimit = NoLimit);

    qsizetype count() const { return qsizetype(m_starts.size()); }
    bool holdsAllLines() const { return m_holdsAllLines; }
    QByteArrayView at(qsizetype index) const;
    // Where the line begins, without looking for its end.
    const char *lineStart(qsizetype index) const
    {
        return m_text.constData() + m_starts[size_t(index)];
    }

    TextEncoding encoding() const { return m_encoding; }

private:
    QByteArray m_text;
    qsizetype m_textEnd = 0;
    std::vector<qsizetype> m_starts;
    TextEncoding m_encoding = TextEncoding::Utf8;
    bool m_holdsAllLines = true;
};
