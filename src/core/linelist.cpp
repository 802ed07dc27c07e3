#include "core/linelist.h"

#include <algorithm>
#include <cstring>
#include <utility>

// Finds the places of one byte in a text, in order. What memchr found is kept until the scan
// passes it, so a byte that is rare in the text costs few calls, and one that is missing, one.
class ByteFinder
{
public:
    ByteFinder(const char *data, qsizetype end, char byte) : m_data(data), m_end(end), m_byte(byte)
    { }

    // The first place of the byte at or after `from`, or the end of the text.
    qsizetype next(qsizetype from)
    {
        if (m_next < from) {
            const void *hit = std::memchr(m_data + from, m_byte, size_t(m_end - from));
            m_next = hit ? static_cast<const char *>(hit) - m_data : m_end;
        }
        return m_next;
    }

private:
    const char *m_data;
    qsizetype m_end;
    char m_byte;
    qsizetype m_next = -1;
};

static qsizetype endOfText(const ByteBlock &text)
{
    const void *nul = std::memchr(text.data(), '\0', text.size());
    return nul ? static_cast<const char *>(nul) - text.data() : qsizetype(text.size());
}

static qsizetype byteOrderMarkLength(QByteArrayView text, TextEncoding encoding)
{
    const bool hasMark = encoding == TextEncoding::Utf8 && text.startsWith("\xEF\xBB\xBF");
    return hasMark ? 3 : 0;
}

LineList::LineList(ByteBlock text, qsizetype lineLimit)
    : m_text(std::move(text)), m_textEnd(endOfText(m_text))
{
    const QByteArrayView kept(m_text.data(), m_textEnd);
    m_encoding = encodingOf(kept);
    m_holdsAllLines = splitLines(byteOrderMarkLength(kept, m_encoding), lineLimit);
}

LineList::LineList(QByteArrayView text, qsizetype lineLimit)
    : LineList(ByteBlock(text.data(), size_t(text.size())), lineLimit)
{ }

LineList::LineList(LineList &&other) noexcept
    : m_text(std::move(other.m_text)), m_textEnd(std::exchange(other.m_textEnd, 0)),
      m_blocks(std::exchange(other.m_blocks, {})), m_count(std::exchange(other.m_count, 0)),
      m_encoding(std::exchange(other.m_encoding, TextEncoding::Utf8)),
      m_holdsAllLines(std::exchange(other.m_holdsAllLines, true))
{ }

LineList &LineList::operator=(LineList &&other) noexcept
{
    m_text = std::move(other.m_text);
    m_textEnd = std::exchange(other.m_textEnd, 0);
    m_blocks = std::exchange(other.m_blocks, {});
    m_count = std::exchange(other.m_count, 0);
    m_encoding = std::exchange(other.m_encoding, TextEncoding::Utf8);
    m_holdsAllLines = std::exchange(other.m_holdsAllLines, true);
    return *this;
}

// Notes the lines from `begin` to the end of the text, at most `lineLimit` of them; returns
// whether there were no more.
bool LineList::splitLines(qsizetype begin, qsizetype lineLimit)
{
    const char *data = m_text.data();
    ByteFinder lf(data, m_textEnd, '\n');
    ByteFinder cr(data, m_textEnd, '\r');
    ByteFinder separator(data, m_textEnd, ';');
    for (qsizetype start = begin; start < m_textEnd;) {
        if (m_count == lineLimit) {
            m_textEnd = start;
            return false;
        }
        const qsizetype end = std::min(lf.next(start), cr.next(start));
        append({quint64(start), separator.next(start) < end}, m_textEnd - start);
        const bool crLf = end + 1 < m_textEnd && data[end] == '\r' && data[end + 1] == '\n';
        start = end + (crLf ? 2 : 1);
    }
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
    const qsizetype start = line(index).start;
    qsizetype end = index + 1 < count() ? qsizetype(line(index + 1).start) : m_textEnd;
    const char *data = m_text.data();
    if (end > start && data[end - 1] == '\n')
        --end;
    if (end > start && data[end - 1] == '\r')
        --end;
    return QByteArrayView(data + start, end - start);
}
