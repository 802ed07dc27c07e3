#pragma once

#include "core/textencoding.h"
#include "system/byteblock.h"

#include <QByteArrayView>

#include <algorithm>
#include <atomic>
#include <limits>
#include <vector>

// The lines of a text, in order, duplicates kept. The text is kept once, as it was read, and each
// line is read in place, so a list of a million lines costs 8 bytes a line beyond the text: where
// the line starts, its first two bytes and whether it holds a ";", noted while the lines are split
// so that reading a line's cells, or searching the lines, needs no second pass over the text.
//
// Line ends are CR LF, a lone LF and a lone CR; a character 0 ends the text; the last line needs
// no line end, and a line end at the very end adds no empty line. A text that is UTF-8 loses its
// byte-order mark.
class LineList
{
public:
    static constexpr qsizetype NoLimit = std::numeric_limits<qsizetype>::max();

    LineList() = default;
    // Keeps at most `lineLimit` lines: the text then ends before the first line left out. When
    // `stop` is given and becomes true, the split stops within a megabyte of text, the list
    // holding the lines up to there.
    explicit LineList(ByteBlock text, qsizetype lineLimit = NoLimit,
                      const std::atomic<bool> *stop = nullptr);
    // Keeps a copy of the text.
    explicit LineList(QByteArrayView text, qsizetype lineLimit = NoLimit);

    // A moved-from list is empty.
    LineList(LineList &&other) noexcept;
    LineList &operator=(LineList &&other) noexcept;

    qsizetype count() const { return m_count; }
    QByteArrayView at(qsizetype index) const;
    bool holdsSeparator(qsizetype index) const { return line(index).holdsSeparator(); }
    // The text from where the line begins to the end, without looking for the line's end.
    QByteArrayView textFrom(qsizetype index) const
    {
        const qsizetype start = line(index).start();
        return QByteArrayView(m_text.data() + start, m_textEnd - start);
    }

    // What the split noted of a line besides where it starts: its first two bytes, a to z as
    // capitals (0 past the end of the text), and whether it holds a ";".
    struct LineHead
    {
        char firstCapitals[2];
        bool holdsSeparator;
    };

    // The first line from `from` up to `to`, not included, for which `matches(head, index)` holds,
    // or -1. Goes through the notes in order without reading the text, so a call that looks at
    // the text only when the head promises a match costs little more than a pass over the notes.
    template<typename Matches>
    qsizetype findLine(qsizetype from, qsizetype to, Matches matches) const
    {
        while (from < to) {
            const qsizetype blockStart = from - from % LinesPerBlock;
            const Line *notes = m_blocks[size_t(from / LinesPerBlock)].data();
            const qsizetype end = std::min(to, blockStart + LinesPerBlock);
            for (qsizetype index = from; index < end; ++index) {
                const Line note = notes[index - blockStart];
                if (matches(note.head(), index))
                    return index;
            }
            from = end;
        }
        return -1;
    }

    TextEncoding encoding() const { return m_encoding; }

private:
    // A line's note in one word: where it starts (bits 0 to 46, so texts up to 128 TiB), its first
    // two bytes as capitals (bits 47 to 62) and whether it holds a ";" (bit 63).
    struct Line
    {
        static constexpr int CapitalsShift = 47;

        quint64 word;

        static Line of(qsizetype start, const char (&firstCapitals)[2], bool holdsSeparator)
        {
            const auto byte = [](char c) { return quint64(static_cast<unsigned char>(c)); };
            return {quint64(start) | byte(firstCapitals[0]) << CapitalsShift
                    | byte(firstCapitals[1]) << (CapitalsShift + 8)
                    | quint64(holdsSeparator) << 63};
        }
        qsizetype start() const { return qsizetype(word & ((quint64(1) << CapitalsShift) - 1)); }
        bool holdsSeparator() const { return word >> 63; }
        LineHead head() const
        {
            return {{char(word >> CapitalsShift), char(word >> (CapitalsShift + 8))},
                    holdsSeparator()};
        }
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
    void splitLines(qsizetype begin, qsizetype lineLimit, const std::atomic<bool> *stop);
    bool noteLine(qsizetype start, bool holdsSeparator, qsizetype lineLimit);
    void append(Line line, qsizetype textLeft);

    ByteBlock m_text;
    qsizetype m_textEnd = 0;
    std::vector<BlockArray<Line>> m_blocks;
    qsizetype m_count = 0;
    TextEncoding m_encoding = TextEncoding::Utf8;
};

// Whether the text holds more than `lineLimit` lines by the rules above: a count of its line ends
// that notes nothing, and that reads no text at all when the text is too short to hold so many.
// Gives up, answering false, when `stop` is given and becomes true.
bool holdsMoreLinesThan(QByteArrayView text, qsizetype lineLimit,
                        const std::atomic<bool> *stop = nullptr);
