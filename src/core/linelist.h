#pragma once

#include "core/textencoding.h"
#include "system/hugepages.h"

#include <QByteArrayView>

#include <limits>
#include <vector>

// The lines of a text, in order, duplicates kept. The text is kept once, as it was read, and each
// line is read in place, so a list of a million lines costs 8 bytes a line beyond the text: where
// the line starts, and whether it holds a ";", noted while the lines are split so that reading a
// line's cells needs no second pass over the text.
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
    explicit LineList(ByteBlock text, qsizetype lineLimit = NoLimit);
    // Keeps a copy of the text.
    explicit LineList(QByteArrayView text, qsizetype lineLimit = NoLimit);

    // A moved-from list is empty.
    LineList(LineList &&other) noexcept;
    LineList &operator=(LineList &&other) noexcept;

    qsizetype count() const { return m_count; }
    bool holdsAllLines() const { return m_holdsAllLines; }
    QByteArrayView at(qsizetype index) const;
    bool holdsSeparator(qsizetype index) const { return line(index).holdsSeparator; }
    // The text from where the line begins to the end, without looking for the line's end.
    QByteArrayView textFrom(qsizetype index) const
    {
        const qsizetype start = line(index).start;
        return QByteArrayView(m_text.data() + start, m_textEnd - start);
    }

    TextEncoding encoding() const { return m_encoding; }

private:
    struct Line
    {
        quint64 start : 63;
        quint64 holdsSeparator : 1;
    };
    static_assert(sizeof(Line) == 8);

    // The lines are noted in blocks of one huge page each, filled in turn: the list grows without
    // copying, and a block's memory is touched only as far as it is filled. A short text's lines
    // fit in one block no larger than they can need.
    static constexpr qsizetype LinesPerBlock = HugePageBytes / sizeof(Line);

    const Line &line(qsizetype index) const
    {
        return m_blocks[size_t(index / LinesPerBlock)].data()[index % LinesPerBlock];
    }
    bool splitLines(qsizetype begin, qsizetype lineLimit);
    void append(Line line, qsizetype textLeft);

    ByteBlock m_text;
    qsizetype m_textEnd = 0;
    std::vector<BlockArray<Line>> m_blocks;
    qsizetype m_count = 0;
    TextEncoding m_encoding = TextEncoding::Utf8;
    bool m_holdsAllLines = true;
};
