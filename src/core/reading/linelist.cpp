#include "core/reading/linelist.h"

#include "core/reading/linebytes.h"
#include "core/search.h"
#include "system/memory.h"
#include "system/threads.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

constexpr qsizetype BlockBytes = 64;
// A split looks at its stop every so many bytes of each part.
constexpr qsizetype StopCheckBytes = 1 << 20;

[[gnu::always_inline]] inline LineBytes lineBytesAt(const char *text, qsizetype at, qsizetype end)
{
    const qsizetype count = std::min(BlockBytes, end - at);
    return count == BlockBytes ? lineBytesOf64(text + at) : lineBytesOf(text + at, int(count));
}

char byteBefore(const char *text, qsizetype at)
{
    return at > 0 ? text[at - 1] : '\0';
}

bool stopAsked(const StopFlag &stop, qsizetype bytesDone)
{
    return bytesDone % StopCheckBytes == 0 && stop.load(std::memory_order_relaxed);
}

// Where the parts of a text of `size` bytes start: whole blocks each, as many as the steps allow.
std::vector<qsizetype> partStarts(qsizetype size, const SplitSteps &steps)
{
    const qsizetype parts = std::max(steps.parts, 1);
    const qsizetype wanted = std::max((size + parts - 1) / parts, steps.minPartBytes);
    const qsizetype partBytes = (wanted + BlockBytes - 1) / BlockBytes * BlockBytes;
    std::vector<qsizetype> starts;
    for (qsizetype start = 0; start < size; start += partBytes)
        starts.push_back(start);
    return starts;
}

bool hasByteOrderMark(QByteArrayView text, TextEncoding encoding)
{
    return encoding == TextEncoding::Utf8 && startsWithUtf8Mark(text);
}

} // namespace

// The edges of a piece that holds a byte above 127 (no character is cut where none is): its
// characters are checked between its cuts, and the cut ones kept for the pieces beside it.
static void checkUtf8(PieceCount &count, QByteArrayView counted)
{
    const Utf8Cuts cuts = utf8CutsOf(counted);
    count.validUtf8 = counted.sliced(cuts.leading, counted.size() - cuts.leading - cuts.trailing)
                              .isValidUtf8();
    std::copy_n(counted.data(), cuts.leading, count.leadingCut.bytes);
    count.leadingCut.size = cuts.leading;
    std::copy_n(counted.end() - cuts.trailing, cuts.trailing, count.trailingCut.bytes);
    count.trailingCut.size = cuts.trailing;
}

// Counts the line starts that follow a line end within the piece: whether its first byte starts
// a line is told by the piece before it (see TextLayout::of()).
PieceCount countPiece(QByteArrayView piece, qsizetype start, const StopFlag &stop)
{
    PieceCount count;
    count.start = start;
    const char *bytes = piece.data();
    const qsizetype size = piece.size();
    bool above127 = false;
    for (qsizetype at = 0; at < size; at += BlockBytes) {
        if (stopAsked(stop, at)) {
            count.stopped = true;
            return count;
        }
        const LineBytes block = lineBytesAt(bytes, at, size);
        std::uint64_t kept = bitsBelow(size - at);
        if (block.zeros != 0) {
            count.firstZero = start + at + std::countr_zero(block.zeros);
            kept &= bitsBelow(count.firstZero - start - at);
        }
        const char before = at > 0 ? bytes[at - 1] : '\0';
        count.lineStarts += std::popcount(lineStartsOf(block, before) & kept);
        above127 = above127 || (block.above127 & kept) != 0;
        if (count.firstZero >= 0)
            break;
    }
    const QByteArrayView counted
            = piece.first(count.firstZero >= 0 ? count.firstZero - start : size);
    count.counted = counted.size();
    if (above127)
        checkUtf8(count, counted);
    if (!counted.isEmpty()) {
        count.firstByte = counted.front();
        count.lastByte = counted.back();
    }
    return count;
}

// A line starts at a piece's first byte when the byte before ends a line: an LF, or a CR that no
// LF follows.
static bool startsALine(const PieceCount &before, const PieceCount &piece)
{
    return before.lastByte == '\n' || (before.lastByte == '\r' && piece.firstByte != '\n');
}

// The lines that start in a piece: those after its line ends, and one at its first byte when the
// piece before ended a line there.
static qsizetype linesStartingIn(const std::vector<PieceCount> &pieces, qsizetype index)
{
    const PieceCount &piece = pieces[index];
    return piece.lineStarts
           + (index > 0 && piece.counted > 0 && startsALine(pieces[index - 1], piece));
}

// The text ends in the first piece that holds a character 0. Each piece's line starts but its
// first byte's are its own; the text's first line starts at its beginning.
TextLayout TextLayout::of(const std::vector<PieceCount> &pieces, qsizetype size,
                          QByteArrayView textStart)
{
    TextLayout layout;
    layout.end = size;
    bool validUtf8 = true;
    Utf8CutCheck cuts;
    for (const PieceCount &piece : pieces) {
        layout.lineCount += linesStartingIn(pieces, layout.pieces++);
        validUtf8 = validUtf8 && piece.validUtf8;
        cuts.addPiece(piece.leadingCut.view(), piece.trailingCut.view(),
                      piece.leadingCut.size == piece.counted);
        if (piece.firstZero >= 0) {
            layout.end = piece.firstZero;
            break;
        }
    }
    layout.encoding = validUtf8 && cuts.valid() ? TextEncoding::Utf8 : TextEncoding::Windows1252;
    layout.begin = hasByteOrderMark(textStart.first(std::min(textStart.size(), layout.end)),
                                    layout.encoding)
                           ? 3
                           : 0;
    if (layout.end > layout.begin)
        ++layout.lineCount;
    return layout;
}

std::vector<PieceCount> CountedText::countInParts(QByteArrayView text, const StopFlag &stop,
                                                  const SplitSteps &steps)
{
    const std::vector<qsizetype> starts = partStarts(text.size(), steps);
    std::vector<PieceCount> pieces(starts.size());
    runInParallel(int(starts.size()), [&](int part) {
        const qsizetype end = size_t(part + 1) < starts.size() ? starts[part + 1] : text.size();
        pieces[part]
                = countPiece(text.sliced(starts[part], end - starts[part]), starts[part], stop);
    });
    return pieces;
}

CountedText::CountedText(ByteBlock text, const StopFlag &stop, const SplitSteps &steps)
    : m_text(std::move(text))
{
    const QByteArrayView bytes(m_text.data(), qsizetype(m_text.size()));
    takeCounts(countInParts(bytes, stop, steps), std::max(steps.parts, 1));
}

CountedText::CountedText(ByteBlock text, const std::vector<PieceCount> &pieces, int parts)
    : m_text(std::move(text))
{
    takeCounts(pieces, parts);
}

CountedText::CountedText(ByteBlock lines, TextEncoding encoding) : m_text(std::move(lines))
{
    const QByteArrayView bytes(m_text.data(), qsizetype(m_text.size()));
    const std::vector<PieceCount> pieces = countInParts(bytes, NeverStop, {});
    m_layout = TextLayout::of(pieces, bytes.size(), {});
    m_layout.encoding = encoding;
    m_parts = inParts(pieces, m_layout, 1);
}

// Whole pieces, in order, in up to `parts` parts of about the same size, each with the lines
// that start in it.
std::vector<CountedText::Part> CountedText::inParts(const std::vector<PieceCount> &pieces,
                                                    const TextLayout &layout, int parts)
{
    const qsizetype partBytes = (layout.end + parts - 1) / std::max(parts, 1);
    std::vector<Part> grouped;
    for (qsizetype i = 0; i < layout.pieces; ++i) {
        const PieceCount &piece = pieces[i];
        const qsizetype lines = linesStartingIn(pieces, i) + (i == 0 && layout.end > layout.begin);
        if (grouped.empty() || piece.start >= qsizetype(grouped.size()) * partBytes)
            grouped.push_back({piece.start, lines});
        else
            grouped.back().lines += lines;
    }
    return grouped;
}

void CountedText::takeCounts(const std::vector<PieceCount> &pieces, int parts)
{
    if (std::any_of(pieces.begin(), pieces.end(),
                    [](const PieceCount &piece) { return piece.stopped; })) {
        *this = CountedText();
        return;
    }
    const QByteArrayView text(m_text.data(), qsizetype(m_text.size()));
    m_layout = TextLayout::of(pieces, text.size(), text.first(std::min<qsizetype>(3, text.size())));
    m_parts = inParts(pieces, m_layout, parts);
}

// The second pass over one part: indexes each line that starts in it, from its first line's index
// on, up to the limit. A line's ";" may lie in the parts after its own.
class LineList::PartHeads
{
public:
    struct Result
    {
        // Where the first line left out starts, when it starts in this part.
        qsizetype cutAt = -1;
        bool stopped = false;
    };

    PartHeads(const char *text, qsizetype textEnd, Line *heads, qsizetype lineLimit)
        : m_text(text), m_textEnd(textEnd), m_heads(heads), m_lineLimit(lineLimit)
    { }

    // The part from `start` to `end` whose first line is `index`; the first part's first line
    // starts at `begin`.
    Result index(qsizetype start, qsizetype end, qsizetype index, qsizetype begin,
                 const StopFlag &stop) const;

private:
    Line headOf(qsizetype start, bool holdsSeparator) const
    {
        const char second = start + 1 < m_textEnd ? capital(m_text[start + 1]) : '\0';
        return Line::of(start, capital(m_text[start]), second, holdsSeparator);
    }
    bool continuesWithSeparator(qsizetype from) const;

    const char *m_text;
    qsizetype m_textEnd;
    Line *m_heads;
    qsizetype m_lineLimit;
};

// The line met last is open until the next one starts: only then is it known whether it holds a
// ";". The state lives in locals, so that it stays in registers.
LineList::PartHeads::Result LineList::PartHeads::index(qsizetype start, qsizetype end,
                                                       qsizetype index, qsizetype begin,
                                                       const StopFlag &stop) const
{
    Result result;
    qsizetype openStart = -1;
    bool openHoldsSeparator = false;
    const auto openLine = [&](qsizetype lineStart) {
        if (index == m_lineLimit) {
            result.cutAt = lineStart;
            return false;
        }
        openStart = lineStart;
        openHoldsSeparator = false;
        return true;
    };
    const auto closeLine = [&](bool holdsSeparator) {
        if (openStart >= 0)
            m_heads[index++] = headOf(openStart, openHoldsSeparator || holdsSeparator);
        openStart = -1;
    };
    if (start == 0 && begin < m_textEnd && !openLine(begin))
        return result;
    for (qsizetype at = start; at < end; at += BlockBytes) {
        if (stopAsked(stop, at - start)) {
            result.stopped = true;
            return result;
        }
        const LineBytes bytes = lineBytesAt(m_text, at, end);
        const std::uint64_t kept = bitsBelow(end - at);
        std::uint64_t separators = bytes.separators & kept;
        for (std::uint64_t starts = lineStartsOf(bytes, byteBefore(m_text, at)) & kept; starts != 0;
             starts &= starts - 1) {
            const int bit = std::countr_zero(starts);
            const std::uint64_t before = (std::uint64_t(1) << bit) - 1;
            closeLine((separators & before) != 0);
            separators &= ~before;
            if (!openLine(at + bit))
                return result;
        }
        openHoldsSeparator = openHoldsSeparator || separators != 0;
    }
    if (openStart >= 0)
        closeLine(continuesWithSeparator(end));
    return result;
}

// Whether the line that runs on past a part's end holds a ";" before its line end.
bool LineList::PartHeads::continuesWithSeparator(qsizetype from) const
{
    if (from >= m_textEnd || m_text[from - 1] == '\r' || m_text[from - 1] == '\n')
        return false;
    for (qsizetype at = from; at < m_textEnd; at += BlockBytes) {
        const LineBytes bytes = lineBytesAt(m_text, at, m_textEnd);
        const std::uint64_t lineEnds = bytes.lineFeeds | bytes.carriageReturns;
        const std::uint64_t found = (bytes.separators | lineEnds) & bitsBelow(m_textEnd - at);
        if (found != 0)
            return (found & -found & bytes.separators) != 0;
    }
    return false;
}

LineList::LineList(CountedText text, qsizetype lineLimit, const StopFlag &stop)
    : m_text(std::move(text.m_text)), m_textEnd(text.m_layout.end),
      m_lines(size_t(std::min(text.m_layout.lineCount, lineLimit))),
      m_encoding(text.m_layout.encoding)
{
    const std::vector<CountedText::Part> &parts = text.m_parts;
    std::vector<qsizetype> firstIndexes;
    qsizetype linesBefore = 0;
    for (const CountedText::Part &part : parts) {
        firstIndexes.push_back(linesBefore);
        linesBefore += part.lines;
    }
    std::vector<PartHeads::Result> results(parts.size());
    runInParallel(int(parts.size()), [&](int part) {
        if (firstIndexes[part] > lineLimit)
            return;
        prefaultHeadsOf(firstIndexes[part], parts[part].lines);
        const qsizetype end = size_t(part + 1) < parts.size() ? parts[part + 1].start : m_textEnd;
        const PartHeads heads(m_text.data(), m_textEnd, m_lines.data(), lineLimit);
        results[part] = heads.index(parts[part].start, std::min(end, m_textEnd), firstIndexes[part],
                                    text.m_layout.begin, stop);
    });
    for (const PartHeads::Result &result : results) {
        if (result.stopped) {
            *this = LineList();
            return;
        }
        if (result.cutAt >= 0)
            m_textEnd = result.cutAt;
    }
}

// The heads of the lines from `first` on, up to the list's end: a part prefaults its own before
// it indexes its lines.
void LineList::prefaultHeadsOf(qsizetype first, qsizetype count) const
{
    const qsizetype kept = std::min(count, qsizetype(m_lines.size()) - first);
    if (kept > 0)
        prefaultPages(reinterpret_cast<char *>(m_lines.data() + first),
                      size_t(kept) * sizeof(Line));
}

LineList::LineList(ByteBlock text, qsizetype lineLimit, const StopFlag &stop,
                   const SplitSteps &steps)
    : LineList(CountedText(std::move(text), stop, steps), lineLimit, stop)
{ }

LineList::LineList(QByteArrayView text, qsizetype lineLimit)
    : LineList(ByteBlock(text.data(), size_t(text.size())), lineLimit)
{ }

LineList::LineList(LineList &&other) noexcept
    : m_text(std::move(other.m_text)), m_textEnd(std::exchange(other.m_textEnd, 0)),
      m_lines(std::move(other.m_lines)),
      m_encoding(std::exchange(other.m_encoding, TextEncoding::Utf8))
{ }

LineList &LineList::operator=(LineList &&other) noexcept
{
    m_text = std::move(other.m_text);
    m_textEnd = std::exchange(other.m_textEnd, 0);
    m_lines = std::move(other.m_lines);
    m_encoding = std::exchange(other.m_encoding, TextEncoding::Utf8);
    return *this;
}

// A line runs from its start to the next line's start, less the one line end between them.
QByteArrayView LineList::at(qsizetype index) const
{
    const qsizetype start = line(index).start();
    qsizetype end = index + 1 < count() ? line(index + 1).start() : m_textEnd;
    const char *data = m_text.data();
    if (end > start && data[end - 1] == '\n')
        --end;
    if (end > start && data[end - 1] == '\r')
        --end;
    return QByteArrayView(data + start, end - start);
}

qsizetype LineList::lineHolding(qsizetype offset) const
{
    const Line *lines = m_lines.data();
    const Line *after = std::upper_bound(
            lines, lines + count(), offset,
            [](qsizetype wanted, const Line &line) { return wanted < line.start(); });
    return qsizetype(after - lines) - 1;
}

qsizetype LineList::findHolding(QByteArrayView key, qsizetype from) const
{
    if (key.isEmpty() || from >= count())
        return -1;
    const char *text = m_text.data();
    for (qsizetype block = line(from).start(); block < m_textEnd; block += BlockBytes) {
        const int size = int(std::min(BlockBytes, m_textEnd - block));
        for (std::uint64_t found
             = keyStartsOf(text + block, size, m_textEnd - block, key.data(), key.size());
             found != 0; found &= found - 1) {
            const qsizetype at = block + std::countr_zero(found);
            if (at + key.size() <= m_textEnd
                && beginsWith(QByteArrayView(text + at, key.size()), key))
                return lineHolding(at);
        }
    }
    return -1;
}
