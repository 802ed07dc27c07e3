#pragma once

#include "core/reading/stopflag.h"
#include "core/reading/textencoding.h"
#include "system/memory.h"

#include <QByteArrayView>

#include <limits>
#include <vector>

// How a text is split into lines: in up to `parts` parts at once, each on a thread of its own
// (see runInParallel()) and of at least `minPartBytes` bytes. A split looks at its stop every
// megabyte of each part; once the stop is set, it keeps no line.
struct SplitSteps
{
    int parts = 1;
    qsizetype minPartBytes = 1 << 20;
};

// What counting a piece of a text finds (see CountedText), up to where a character 0 ends the text
// when the piece holds it: how many lines start in it after its first byte, where that character 0
// is (an offset into the whole text), whether its characters are UTF-8 between where it cuts
// characters (see Utf8Cuts), and its edges, which the pieces beside it are checked with.
struct PieceCount
{
    // The bytes of a character cut at the piece's start or end.
    struct CutCharacter
    {
        char bytes[3] = {};
        qsizetype size = 0;

        QByteArrayView view() const { return QByteArrayView(bytes, size); }
    };

    qsizetype start = 0;
    // The bytes counted: the piece's, or those before the character 0.
    qsizetype counted = 0;
    qsizetype lineStarts = 0;
    qsizetype firstZero = -1;
    bool validUtf8 = true;
    char firstByte = 0;
    char lastByte = 0;
    CutCharacter leadingCut;
    CutCharacter trailingCut;
    bool stopped = false;
};

// Counts the bytes of a piece that starts at `start` in its text. It reads nothing of the text
// but the piece, so that pieces can be counted as they are read, each on a thread of its own. It
// looks at the stop every megabyte.
PieceCount countPiece(QByteArrayView piece, qsizetype start, const StopFlag &stop);

// What the counts of a text's pieces, all of them in order from its start to at least where it
// ends, tell of the text: its lines lie from after its UTF-8 byte-order mark (of the text's first
// bytes, `textStart`) to where a character 0 ends it; how many there are, and its encoding: UTF-8
// when all of it is, else Windows-1252.
struct TextLayout
{
    qsizetype begin = 0;
    qsizetype end = 0;
    qsizetype lineCount = 0;
    TextEncoding encoding = TextEncoding::Utf8;
    // How many of the pieces hold text.
    qsizetype pieces = 0;

    static TextLayout of(const std::vector<PieceCount> &pieces, qsizetype size,
                         QByteArrayView textStart);
};

// The first of the two passes that split a text into lines (see LineList): its layout, found piece
// by piece so that the second pass can index the lines of several parts at once.
class CountedText
{
public:
    CountedText() = default;
    // Counts the text in parts at once.
    explicit CountedText(ByteBlock text, const StopFlag &stop = NeverStop,
                         const SplitSteps &steps = {});
    // A text whose pieces were counted as it was read, in order, from its start to at least where
    // it ends; the second pass indexes its lines in up to `parts` parts of whole pieces.
    CountedText(ByteBlock text, const std::vector<PieceCount> &pieces, int parts);
    // Lines taken out of a text whose layout its whole tells: in that text's encoding, and with no
    // byte-order mark of their own.
    CountedText(ByteBlock lines, TextEncoding encoding);

    qsizetype lineCount() const { return m_layout.lineCount; }

private:
    friend class LineList;

    // The bytes from `start` to the next part's start, and how many lines start among them (the
    // first part's from the text's beginning).
    struct Part
    {
        qsizetype start = 0;
        qsizetype lines = 0;
    };

    static std::vector<PieceCount> countInParts(QByteArrayView text, const StopFlag &stop,
                                                const SplitSteps &steps);
    static std::vector<Part> inParts(const std::vector<PieceCount> &pieces,
                                     const TextLayout &layout, int parts);
    void takeCounts(const std::vector<PieceCount> &pieces, int parts);

    ByteBlock m_text;
    TextLayout m_layout;
    std::vector<Part> m_parts;
};

// The lines of a text, in order, duplicates kept. The text is kept once, as it was read, and each
// line is read in place, so a list of a million lines costs 8 bytes a line beyond the text, its
// head: where the line starts, its first two bytes and whether it holds a ";", made while the
// lines are split so that reading a line's cells, or searching the lines, needs no second pass
// over the text.
//
// Line ends are CR LF, a lone LF and a lone CR; a character 0 ends the text; the last line needs
// no line end, and a line end at the very end adds no empty line. A text that is UTF-8 loses its
// byte-order mark.
class LineList
{
public:
    static constexpr qsizetype NoLimit = std::numeric_limits<qsizetype>::max();

    LineList() = default;
    // Keeps at most `lineLimit` lines: the text then ends before the first line left out.
    // Indexes the lines in the parts the text was counted in.
    explicit LineList(CountedText text, qsizetype lineLimit = NoLimit,
                      const StopFlag &stop = NeverStop);
    explicit LineList(ByteBlock text, qsizetype lineLimit = NoLimit,
                      const StopFlag &stop = NeverStop, const SplitSteps &steps = {});
    // Keeps a copy of the text.
    explicit LineList(QByteArrayView text, qsizetype lineLimit = NoLimit);

    // A moved-from list is empty.
    LineList(LineList &&other) noexcept;
    LineList &operator=(LineList &&other) noexcept;

    qsizetype count() const { return qsizetype(m_lines.size()); }
    QByteArrayView at(qsizetype index) const;
    bool holdsSeparator(qsizetype index) const { return line(index).holdsSeparator(); }
    // The text from where the line begins to the end, without looking for the line's end.
    QByteArrayView textFrom(qsizetype index) const
    {
        const qsizetype start = line(index).start();
        return QByteArrayView(m_text.data() + start, m_textEnd - start);
    }

    // What the split keeps of a line besides where it starts: its first two bytes, a to z as
    // capitals (0 past the end of the text), and whether it holds a ";".
    struct LineHead
    {
        char firstCapitals[2];
        bool holdsSeparator;
    };

    // The first line from `from` up to `to`, not included, for which `matches(head, index)` holds,
    // or -1. Goes through the heads in order without reading the text, so a call that looks at
    // the text only when the head promises a match costs little more than a pass over the heads.
    template<typename Matches>
    qsizetype findLine(qsizetype from, qsizetype to, Matches matches) const
    {
        for (qsizetype index = from; index < to; ++index) {
            if (matches(line(index).head(), index))
                return index;
        }
        return -1;
    }

    // The first line from `from` on that holds the key somewhere, the letters a to z of the text
    // taken as capitals (see beginsWith()), or -1. The key holds no line end. Goes through the
    // text rather than the lines, so a key that few lines hold costs about a pass over the text.
    qsizetype findHolding(QByteArrayView key, qsizetype from) const;

    TextEncoding encoding() const { return m_encoding; }

private:
    // A line's head in one word: where it starts (bits 0 to 46, so texts up to 128 TiB), its first
    // two bytes as capitals (bits 47 to 62) and whether it holds a ";" (bit 63).
    struct Line
    {
        static constexpr int CapitalsShift = 47;

        quint64 word;

        static Line of(qsizetype start, char firstCapital, char secondCapital, bool holdsSeparator)
        {
            const auto byte = [](char c) { return quint64(static_cast<unsigned char>(c)); };
            return {quint64(start) | byte(firstCapital) << CapitalsShift
                    | byte(secondCapital) << (CapitalsShift + 8) | quint64(holdsSeparator) << 63};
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

    class PartHeads;

    const Line &line(qsizetype index) const { return m_lines.data()[index]; }
    // The line that the byte at `offset` of the text lies in, or -1 before the first line.
    qsizetype lineHolding(qsizetype offset) const;
    void prefaultHeadsOf(qsizetype first, qsizetype count) const;

    ByteBlock m_text;
    qsizetype m_textEnd = 0;
    BlockArray<Line> m_lines;
    TextEncoding m_encoding = TextEncoding::Utf8;
};
