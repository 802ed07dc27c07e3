#include "linelist.h"

#include "hugepages.h"

#include <algorithm>
#include <cstring>

// Finds where lines end. memchr looks for each kind of line end and what it found is kept until the
// scan passes it, so a text that holds no CR, say, is searched for one only once.
class LineEndFinder
{
public:
    LineEndFinder(const char *data, qsizetype end) : m_data(data), m_end(end) { }

    // The first CR or LF at or after `from`, or the end of the text.
    qsizetype next(qsizetype from)
    {
        if (m_nextLf < from)
            m_nextLf = find(from, '\n');
        if (m_nextCr < from)
            m_nextCr = find(from, '\r');
        return std::min(m_nextLf, m_nextCr);
    }

private:
    qsizetype find(qsizetype from, char c) const
    {
        const void *hit = std::memchr(m_data + from, c, size_t(m_end - from));
        return hit ? static_cast<const char *>(hit) - m_data : m_end;
    }

    const char *m_data;
    qsizetype m_end;
    qsizetype m_nextLf = -1;
    qsizetype m_nextCr = -1;
};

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

// Calls `visit` with the offset of each line's first byte, in order, while it returns true;
// returns whether every line was visited.
template<typename Visitor>
static bool forEachLineStart(const char *data, qsizetype begin, qsizetype end, Visitor visit)
{
    LineEndFinder lineEnds(data, end);
    qsizetype pos = begin;
    while (pos < end) {
        if (!visit(pos))
            return false;
        pos = lineEnds.next(pos);
        if (pos < end)
            pos += (data[pos] == '\r' && pos + 1 < end && data[pos + 1] == '\n') ? 2 : 1;
    }
    return true;
}

// Moves the offsets to a block twice as large, on huge pages; filled as lines turn up, the
// offsets of a million lines are then written once and copied a few times in bulk.
static void growOnHugePages(std::vector<qsizetype> &starts)
{
    std::vector<qsizetype> larger;
    larger.reserve(std::max<size_t>(4096, 2 * starts.capacity()));
    adviseHugePages(larger.data(), larger.capacity() * sizeof(qsizetype));
    larger.assign(starts.cbegin(), starts.cend());
    starts.swap(larger);
}

// The offsets of the first `limit` lines; returns whether there were no more.
static bool findLineStarts(const char *data, qsizetype begin, qsizetype end, qsizetype limit,
                           std::vector<qsizetype> &starts)
{
    return forEachLineStart(data, begin, end, [&starts, limit](qsizetype start) {
        if (qsizetype(starts.size()) == limit)
            return false;
        if (starts.size() == starts.capacity())
            growOnHugePages(starts);
        starts.push_back(start);
        return true;
    });
}

LineList::LineList(QByteArray text, qsizetype lineLimit)
    : m_text(std::move(text)), m_textEnd(endOfText(m_text))
{
    const QByteArrayView kept(m_text.constData(), m_textEnd);
    m_encoding = encodingOf(kept);
    m_holdsAllLines = findLineStarts(m_text.constData(), byteOrderMarkLength(kept, m_encoding),
                                     m_textEnd, lineLimit, m_starts);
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
