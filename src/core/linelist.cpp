#include "core/linelist.h"

#include "core/linebytes.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

static qsizetype endOfText(QByteArrayView text)
{
    if (text.isEmpty())
        return 0;
    const void *nul = std::memchr(text.data(), '\0', size_t(text.size()));
    return nul ? static_cast<const char *>(nul) - text.data() : text.size();
}

static qsizetype byteOrderMarkLength(QByteArrayView text, TextEncoding encoding)
{
    const bool hasMark = encoding == TextEncoding::Utf8 && text.startsWith("\xEF\xBB\xBF");
    return hasMark ? 3 : 0;
}

LineList::LineList(ByteBlock text, qsizetype lineLimit, const std::atomic<bool> *stop)
    : m_text(std::move(text)),
      m_textEnd(endOfText(QByteArrayView(m_text.data(), qsizetype(m_text.size()))))
{
    const QByteArrayView kept(m_text.data(), m_textEnd);
    m_encoding = encodingOf(kept);
    splitLines(byteOrderMarkLength(kept, m_encoding), lineLimit, stop);
}

LineList::LineList(QByteArrayView text, qsizetype lineLimit)
    : LineList(ByteBlock(text.data(), size_t(text.size())), lineLimit)
{ }

LineList::LineList(LineList &&other) noexcept
    : m_text(std::move(other.m_text)), m_textEnd(std::exchange(other.m_textEnd, 0)),
      m_blocks(std::exchange(other.m_blocks, {})), m_count(std::exchange(other.m_count, 0)),
      m_encoding(std::exchange(other.m_encoding, TextEncoding::Utf8))
{ }

LineList &LineList::operator=(LineList &&other) noexcept
{
    m_text = std::move(other.m_text);
    m_textEnd = std::exchange(other.m_textEnd, 0);
    m_blocks = std::exchange(other.m_blocks, {});
    m_count = std::exchange(other.m_count, 0);
    m_encoding = std::exchange(other.m_encoding, TextEncoding::Utf8);
    return *this;
}

// The lines of a text as one pass over it meets their line ends and separators.
class LineSplitter
{
public:
    LineSplitter(const char *text, qsizetype begin, qsizetype end)
        : m_text(text), m_end(end), m_lineStart(begin)
    { }

    // Takes the next CR, LF or ";"; returns whether it ended a line, which then ran from
    // lineStart() and holds a ";" as holdsSeparator() says.
    bool takeLineByte(qsizetype at)
    {
        if (at < m_skipTo)
            return false;
        if (m_text[at] == ';') {
            m_holdsSeparator = true;
            return false;
        }
        const bool crLf = m_text[at] == '\r' && at + 1 < m_end && m_text[at + 1] == '\n';
        m_skipTo = at + (crLf ? 2 : 1);
        return true;
    }

    qsizetype lineStart() const { return m_lineStart; }
    bool holdsSeparator() const { return m_holdsSeparator; }

    // Moves on to the line after the one that ended.
    void startNextLine()
    {
        m_lineStart = m_skipTo;
        m_holdsSeparator = false;
    }

private:
    const char *m_text;
    qsizetype m_end;
    qsizetype m_lineStart;
    qsizetype m_skipTo = 0;
    bool m_holdsSeparator = false;
};

// Calls `takeLine(start, holdsSeparator)` for each line of the text from `begin` to `end`, in one
// pass that finds line ends and separators 16 bytes at a time, while it returns true; returns
// whether every line was taken. Gives up, returning false, when `stop` becomes true.
template<typename TakeLine>
static bool forEachLine(const char *text, qsizetype begin, qsizetype end,
                        const std::atomic<bool> *stop, TakeLine takeLine)
{
    constexpr qsizetype StopCheckBytes = 1 << 20;
    LineSplitter splitter(text, begin, end);
    for (qsizetype chunk = begin; chunk < end; chunk += 16) {
        if ((chunk - begin) % StopCheckBytes == 0 && stop && stop->load(std::memory_order_relaxed))
            return false;
        const qsizetype size = std::min<qsizetype>(16, end - chunk);
        unsigned mask
                = size == 16 ? lineByteMask16(text + chunk) : lineByteMask(text + chunk, int(size));
        for (; mask != 0; mask &= mask - 1) {
            if (!splitter.takeLineByte(chunk + std::countr_zero(mask)))
                continue;
            if (!takeLine(splitter.lineStart(), splitter.holdsSeparator()))
                return false;
            splitter.startNextLine();
        }
    }
    return splitter.lineStart() >= end || takeLine(splitter.lineStart(), splitter.holdsSeparator());
}

void LineList::splitLines(qsizetype begin, qsizetype lineLimit, const std::atomic<bool> *stop)
{
    forEachLine(m_text.data(), begin, m_textEnd, stop, [&](qsizetype start, bool holdsSeparator) {
        return noteLine(start, holdsSeparator, lineLimit);
    });
}

// A text of n bytes holds at most n lines, and one with m CRs and LFs at most m + 1, wherever its
// character 0 ends it: a count of the lines themselves is seldom needed.
bool holdsMoreLinesThan(QByteArrayView text, qsizetype lineLimit, const std::atomic<bool> *stop)
{
    if (text.size() <= lineLimit || countLineEndBytes(text.data(), text.size()) < lineLimit)
        return false;
    const qsizetype end = endOfText(text);
    qsizetype count = 0;
    forEachLine(text.data(), 0, end, stop, [&](qsizetype, bool) { return ++count <= lineLimit; });
    return count > lineLimit;
}

// Notes a line unless the list holds `lineLimit` lines already; the text then ends before it.
bool LineList::noteLine(qsizetype start, bool holdsSeparator, qsizetype lineLimit)
{
    if (m_count == lineLimit) {
        m_textEnd = start;
        return false;
    }
    const char *text = m_text.data();
    const char firstCapitals[2]{capital(text[start]),
                                start + 1 < m_textEnd ? capital(text[start + 1]) : '\0'};
    append(Line::of(start, firstCapitals, holdsSeparator), m_textEnd - start);
    return true;
}

// Each line takes at least one byte of the text, so the lines still to come number at most the
// bytes left. A text of four blocks or more has its lines on huge pages, which cost far less to
// fill than small ones; the last block, partly filled, then wastes at most a quarter of the text's
// size.
void LineList::append(Line line, qsizetype textLeft)
{
    if (m_count % LinesPerBlock == 0) {
        m_blocks.emplace_back(size_t(std::min(LinesPerBlock, textLeft)));
        if (m_textEnd >= qsizetype(4 * HugePageBytes))
            adviseHugePages(m_blocks.back().data(), m_blocks.back().size() * sizeof(Line));
    }
    m_blocks.back().data()[m_count % LinesPerBlock] = line;
    ++m_count;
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
