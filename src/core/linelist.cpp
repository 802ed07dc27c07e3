#include "linelist.h"

#include <cstring>

static bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

static qsizetype endOfText(const QByteArray &text)
{
    const void *nul = std::memchr(text.constData(), '\0', size_t(text.size()));
    return nul ? static_cast<const char *>(nul) - text.constData() : text.size();
}

static qsizetype byteOrderMarkLength(QByteArrayView text, TextEncoding encoding)
{
    const bool hasMark = encoding == TextEncoding::Utf8 && text.startsWith("\xEF\xBB\xBF");
    return hasMark ? 3 : 0;
}

// Calls `visit` with the offset of each line's first byte, in order.
template<typename Visitor>
static void forEachLineStart(const char *data, qsizetype begin, qsizetype end, Visitor visit)
{
    qsizetype pos = begin;
    while (pos < end) {
        visit(pos);
        while (pos < end && !isLineEnd(data[pos]))
            ++pos;
        if (pos < end)
            pos += (data[pos] == '\r' && pos + 1 < end && data[pos + 1] == '\n') ? 2 : 1;
    }
}

// Counts the lines first, so that the offsets take just the memory they need.
static std::vector<qsizetype> lineStarts(const char *data, qsizetype begin, qsizetype end)
{
    size_t count = 0;
    forEachLineStart(data, begin, end, [&count](qsizetype) { ++count; });
    std::vector<qsizetype> starts;
    starts.reserve(count);
    forEachLineStart(data, begin, end, [&starts](qsizetype start) { starts.push_back(start); });
    return starts;
}

LineList::LineList(QByteArray text) : m_text(std::move(text)), m_textEnd(endOfText(m_text))
{
    const QByteArrayView kept(m_text.constData(), m_textEnd);
    m_encoding = encodingOf(kept);
    m_starts = lineStarts(m_text.constData(), byteOrderMarkLength(kept, m_encoding), m_textEnd);
}

// A line runs from its start to the next line's start, less the one line end between them.
QByteArrayView LineList::at(qsizetype index) const
{
    const qsizetype start = m_starts[size_t(index)];
    qsizetype end = index + 1 < count() ? m_starts[size_t(index + 1)] : m_textEnd;
    const char *data = m_text.constData();
    if (end > start && data[end - 1] == '\n')
        --end;
    if (end > start && data[end - 1] == '\r')
        --end;
    return QByteArrayView(data + start, end - start);
}
