#include "core/reading/listlookup.h"

#include "core/acronymmatches.h"
#include "core/apperror.h"
#include "core/celltable.h"
#include "core/reading/datafilebytes.h"
#include "core/reading/datafiletexts.h"
#include "core/reading/linebytes.h"
#include "core/search.h"
#include "system/parallelwork.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <vector>

namespace {

// A part reads this much at a time, into a buffer that stays in the processor's cache.
constexpr qint64 ChunkBytes = 256 * 1024;
// A part is never smaller: a thread of its own costs more than a smaller part saves.
constexpr qint64 MinPartBytes = 1 << 20;
// A UTF-8 character is at most this long.
constexpr qint64 LongestCharacter = 4;
constexpr qint64 ScanBlockBytes = 64;

bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::uint64_t bytesOf(const char *block, qint64 count, char wanted)
{
    std::uint64_t found = 0;
    for (qint64 i = 0; i < count; ++i)
        found |= block[i] == wanted ? std::uint64_t(1) << i : 0;
    return found;
}

// The bytes of a block that are `wanted`, 16 at once where the processor can (SSE2).
std::uint64_t bytesOf64(const char *block, char wanted)
{
#if defined(__SSE2__) || defined(_M_X64)
    std::uint64_t found = 0;
    for (int at = 0; at < ScanBlockBytes; at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block + at));
        found |= maskOf16(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(wanted)), at);
    }
    return found;
#else
    return bytesOf(block, ScanBlockBytes, wanted);
#endif
}

// What a block of 64 bytes that needs no count of its lines holds: whether it is plain text (no
// zero and no byte above 127), and then which of its bytes start a line and are one of `firsts`,
// given the byte before the block (none of `firsts` is a line end). The block is read once, 16
// bytes at a time where the processor can (SSE2), each kind of byte gathered before it is masked:
// the bytes of most lists are plain text, and few of their lines may match.
struct PlainBlock
{
    bool plain = false;
    std::uint64_t mayMatch = 0;
};

PlainBlock plainBlockOf(const char *block, char before, const std::vector<char> &firsts)
{
    std::uint64_t lineEnds = 0;
    std::uint64_t found = 0;
#if defined(__SSE2__) || defined(_M_X64)
    const __m128i bytes[4] = {_mm_loadu_si128(reinterpret_cast<const __m128i *>(block)),
                              _mm_loadu_si128(reinterpret_cast<const __m128i *>(block + 16)),
                              _mm_loadu_si128(reinterpret_cast<const __m128i *>(block + 32)),
                              _mm_loadu_si128(reinterpret_cast<const __m128i *>(block + 48))};
    const auto maskOf = [&](auto kind) {
        return maskOf16(kind(bytes[0]), 0) | maskOf16(kind(bytes[1]), 16)
               | maskOf16(kind(bytes[2]), 32) | maskOf16(kind(bytes[3]), 48);
    };
    const auto zeroOrAbove127
            = [](__m128i b) { return _mm_or_si128(b, _mm_cmpeq_epi8(b, _mm_setzero_si128())); };
    if (_mm_movemask_epi8(
                _mm_or_si128(_mm_or_si128(zeroOrAbove127(bytes[0]), zeroOrAbove127(bytes[1])),
                             _mm_or_si128(zeroOrAbove127(bytes[2]), zeroOrAbove127(bytes[3]))))
        != 0)
        return {};
    lineEnds = maskOf([](__m128i b) {
        return _mm_or_si128(_mm_cmpeq_epi8(b, _mm_set1_epi8('\n')),
                            _mm_cmpeq_epi8(b, _mm_set1_epi8('\r')));
    });
    found = maskOf([&](__m128i b) {
        __m128i first = _mm_setzero_si128();
        for (const char wanted : firsts)
            first = _mm_or_si128(first, _mm_cmpeq_epi8(b, _mm_set1_epi8(wanted)));
        return first;
    });
#else
    const LineBytes bytes = lineBytesOf(block, int(ScanBlockBytes));
    if ((bytes.zeros | bytes.above127) != 0)
        return {};
    lineEnds = bytes.lineFeeds | bytes.carriageReturns;
    for (qint64 i = 0; i < ScanBlockBytes; ++i) {
        if (std::find(firsts.begin(), firsts.end(), block[i]) != firsts.end())
            found |= std::uint64_t(1) << i;
    }
#endif
    const std::uint64_t afterLineEnd
            = lineEnds << 1 | std::uint64_t(before == '\n' || before == '\r');
    return {true, afterLineEnd & found};
}

// The search keys of the texts in each encoding the text may turn out to have (see searchKey()):
// the text is read before its encoding is known.
struct Keys
{
    std::vector<std::optional<QByteArray>> utf8;
    std::vector<std::optional<QByteArray>> windows1252;
    std::vector<QByteArray> all;
    // The bytes a line that may match starts with: each key's first byte, and its small letter.
    std::vector<char> firstBytes;
    qint64 longest = 0;

    explicit Keys(const QStringList &texts)
    {
        for (const QString &text : texts) {
            const QString typed = searchBoxText(text);
            utf8.push_back(text.isEmpty() ? std::nullopt : searchKey(typed, TextEncoding::Utf8));
            windows1252.push_back(text.isEmpty() ? std::nullopt
                                                 : searchKey(typed, TextEncoding::Windows1252));
            for (const auto &key : {utf8.back(), windows1252.back()}) {
                if (key && !key->isEmpty() && std::find(all.begin(), all.end(), *key) == all.end())
                    all.push_back(*key);
            }
        }
        for (const QByteArray &key : all) {
            longest = std::max(longest, qint64(key.size()));
            addFirstByte(key[0]);
            if (key[0] >= 'A' && key[0] <= 'Z')
                addFirstByte(char(key[0] - 'A' + 'a'));
        }
    }

    // The bytes of the block of `count` bytes that a line that may match starts with.
    std::uint64_t firstBytesOf(const char *block, qint64 count) const
    {
        std::uint64_t found = 0;
        for (const char first : firstBytes)
            found |= count == ScanBlockBytes ? bytesOf64(block, first)
                                             : bytesOf(block, count, first);
        return found;
    }

    void addFirstByte(char byte)
    {
        if (std::find(firstBytes.begin(), firstBytes.end(), byte) == firstBytes.end())
            firstBytes.push_back(byte);
    }

    const std::optional<QByteArray> &of(qsizetype text, TextEncoding encoding) const
    {
        return encoding == TextEncoding::Utf8 ? utf8[size_t(text)] : windows1252[size_t(text)];
    }

    // Whether a line whose first `available` bytes are these may match a text.
    bool mayMatch(const char *line, qint64 available) const
    {
        return std::any_of(all.begin(), all.end(), [&](const QByteArray &key) {
            return available >= key.size() && beginsWith(QByteArrayView(line, key.size()), key);
        });
    }
};

// What a part of the file holds, up to where a character 0 ends the text if it is among them:
// how many lines start in it (its first byte counted too, from the byte before), where its first
// byte above 127 is, whether its bytes are valid UTF-8, and where the lines start that may match.
struct PartScan
{
    qint64 lineStarts = 0;
    qint64 firstZero = -1;
    qint64 firstAbove127 = -1;
    bool validUtf8 = true;
    std::vector<qint64> mayMatch;
    // The file ended before the part did.
    bool cutShort = false;
    std::exception_ptr error;
};

// A chunk of a part in its buffer: the bytes from `start` to `end`, the byte before them, and
// those after them up to `readEnd`, which tell what their last lines begin with and how their
// last character ends.
struct Chunk
{
    const char *bytes;
    qint64 start;
    qint64 end;
    qint64 readEnd;
    char before;

    const char *at(qint64 offset) const { return bytes + (offset - start); }
};

class PartScanner
{
public:
    PartScanner(const ReadOnlyFile &file, const Keys &keys, qint64 fileSize, bool countLines)
        : m_file(file), m_keys(keys), m_fileSize(fileSize), m_countLines(countLines),
          m_lookAhead(std::max(keys.longest, LongestCharacter)),
          m_buffer(size_t(1 + ChunkBytes + m_lookAhead + ScanBlockBytes))
    { }

    PartScan scan(qint64 start, qint64 end)
    {
        try {
            for (qint64 chunk = start; chunk < end && m_scan.firstZero < 0; chunk += ChunkBytes)
                if (!scanChunk(chunk, std::min(chunk + ChunkBytes, end)))
                    break;
        } catch (...) {
            m_scan.error = std::current_exception();
        }
        return std::move(m_scan);
    }

private:
    bool scanChunk(qint64 start, qint64 end)
    {
        const qint64 readFrom = start > 0 ? start - 1 : 0;
        const qint64 readTo = std::min(end + m_lookAhead, m_fileSize);
        const qint64 read = readFully(m_file, readFrom, m_buffer.data(), readTo - readFrom);
        if (readFrom + read < end) {
            m_scan.cutShort = true;
            return false;
        }
        const Chunk chunk{m_buffer.data() + (start - readFrom), start, end, readFrom + read,
                          start > 0 ? m_buffer[0] : '\0'};
        if (start == 0)
            noteFirstLines(chunk);
        bool above127 = false;
        for (qint64 at = start; at < end && m_scan.firstZero < 0; at += ScanBlockBytes) {
            const qint64 count = std::min(ScanBlockBytes, chunk.end - at);
            if (m_countLines || count < ScanBlockBytes || !notePlainBlock(chunk, at))
                above127 = scanBlock(chunk, at, count) || above127;
        }
        if (above127 && m_scan.validUtf8)
            m_scan.validUtf8 = isValidUtf8(chunk, m_scan.firstZero);
        return true;
    }

    // The text's first line starts at its first byte, or after a UTF-8 byte-order mark.
    void noteFirstLines(const Chunk &chunk)
    {
        for (const qint64 line : {qint64(0), qint64(3)}) {
            if (line < chunk.readEnd && m_keys.mayMatch(chunk.at(line), chunk.readEnd - line))
                m_scan.mayMatch.push_back(line);
        }
    }

    // A block of 64 bytes whose lines need no count, when it is plain text (see plainBlockOf()):
    // only the lines that start with a key's first byte are looked at. Returns whether it was.
    bool notePlainBlock(const Chunk &chunk, qint64 at)
    {
        const char before = at > chunk.start ? *chunk.at(at - 1) : chunk.before;
        const PlainBlock block = plainBlockOf(chunk.at(at), before, m_keys.firstBytes);
        for (std::uint64_t first = block.mayMatch; first != 0; first &= first - 1) {
            const qint64 line = at + std::countr_zero(first);
            if (m_keys.mayMatch(chunk.at(line), chunk.readEnd - line))
                m_scan.mayMatch.push_back(line);
        }
        return block.plain;
    }

    // Returns whether the block holds a byte above 127 of the text.
    bool scanBlock(const Chunk &chunk, qint64 at, qint64 count)
    {
        const LineBytes bytes = count == ScanBlockBytes ? lineBytesOf64(chunk.at(at))
                                                        : lineBytesOf(chunk.at(at), int(count));
        std::uint64_t kept = bitsBelow(count);
        if (bytes.zeros != 0) {
            m_scan.firstZero = at + std::countr_zero(bytes.zeros);
            kept &= bitsBelow(m_scan.firstZero - at);
        }
        const char before = at > chunk.start ? *chunk.at(at - 1) : chunk.before;
        const std::uint64_t starts = lineStartsOf(bytes, before) & kept;
        if (m_countLines)
            m_scan.lineStarts += std::popcount(starts);
        for (std::uint64_t first = starts & m_keys.firstBytesOf(chunk.at(at), count); first != 0;
             first &= first - 1) {
            const qint64 line = at + std::countr_zero(first);
            if (m_keys.mayMatch(chunk.at(line), chunk.readEnd - line))
                m_scan.mayMatch.push_back(line);
        }
        const std::uint64_t above127 = bytes.above127 & kept;
        if (above127 != 0 && m_scan.firstAbove127 < 0)
            m_scan.firstAbove127 = at + std::countr_zero(above127);
        return above127 != 0;
    }

    // The chunk's characters, from the first that starts in it to the end of the last that does,
    // or to where the text ends (`textEnd`, when it is in the chunk).
    static bool isValidUtf8(const Chunk &chunk, qint64 textEnd)
    {
        qint64 from = chunk.start;
        for (int i = 0; i < LongestCharacter - 1 && from > 0 && from < chunk.end
                        && isContinuation(*chunk.at(from));
             ++i)
            ++from;
        qint64 to = textEnd >= 0 ? textEnd : chunk.end;
        for (int i = 0; textEnd < 0 && i < LongestCharacter - 1 && to < chunk.readEnd
                        && isContinuation(*chunk.at(to));
             ++i)
            ++to;
        return QByteArrayView(chunk.at(from), std::max<qint64>(to - from, 0)).isValidUtf8();
    }

    const ReadOnlyFile &m_file;
    const Keys &m_keys;
    qint64 m_fileSize;
    bool m_countLines;
    qint64 m_lookAhead;
    std::vector<char> m_buffer;
    PartScan m_scan;
};

// What one read of the file found, up to where its text ends.
struct FileScan
{
    qint64 textEnd = 0;
    qint64 lineCount = 0;
    TextEncoding encoding = TextEncoding::Utf8;
    // The lines that may match, in the list's order, within the text.
    std::vector<qint64> mayMatch;
    bool cutShort = false;
};

std::vector<PartScan> scanParts(const ReadOnlyFile &file, const Keys &keys, qint64 size,
                                bool countLines)
{
    const qint64 wanted
            = std::max<qint64>((size + parallelParts() - 1) / parallelParts(), MinPartBytes);
    const qint64 partBytes = (wanted + ScanBlockBytes - 1) / ScanBlockBytes * ScanBlockBytes;
    const int parts = int(std::max<qint64>((size + partBytes - 1) / partBytes, 1));
    std::vector<PartScan> scans{size_t(parts)};
    runInParallel(parts, [&](int part) {
        const qint64 start = part * partBytes;
        scans[size_t(part)] = PartScanner(file, keys, size, countLines)
                                      .scan(start, std::min(start + partBytes, size));
    });
    return scans;
}

// The parts up to the one where the text ends tell its encoding, the lines that may match, and,
// when asked, how many lines it has; a part beyond it holds no text.
FileScan scanFile(const ReadOnlyFile &file, const Keys &keys, qint64 size, bool countLines)
{
    FileScan scan;
    scan.textEnd = size;
    qint64 firstAbove127 = -1;
    bool validUtf8 = true;
    for (const PartScan &part : scanParts(file, keys, size, countLines)) {
        if (part.error)
            std::rethrow_exception(part.error);
        scan.cutShort = scan.cutShort || part.cutShort;
        scan.lineCount += part.lineStarts;
        if (firstAbove127 < 0)
            firstAbove127 = part.firstAbove127;
        validUtf8 = validUtf8 && part.validUtf8;
        scan.mayMatch.insert(scan.mayMatch.end(), part.mayMatch.begin(), part.mayMatch.end());
        if (part.firstZero >= 0) {
            scan.textEnd = part.firstZero;
            break;
        }
    }
    scan.lineCount += scan.textEnd > 0 ? 1 : 0;
    scan.encoding = firstAbove127 < 0 || validUtf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252;
    return scan;
}

// The text's lines start at its first byte, or after a UTF-8 byte-order mark.
void keepTheTextsLines(FileScan &scan, const ReadOnlyFile &file)
{
    char mark[3];
    const bool marked = scan.encoding == TextEncoding::Utf8 && readFully(file, 0, mark, 3) == 3
                        && QByteArrayView(mark, 3) == "\xEF\xBB\xBF";
    std::erase_if(scan.mayMatch, [&](qint64 line) {
        return line >= scan.textEnd || (line == 0 && marked) || (line == 3 && !marked);
    });
}

// The line from `start` to its end, or to the text's end.
QByteArray lineAt(const ReadOnlyFile &file, qint64 start, qint64 textEnd)
{
    QByteArray line;
    constexpr qint64 Step = 4096;
    for (qint64 at = start; at < textEnd; at += Step) {
        char bytes[Step];
        const qint64 read = readFully(file, at, bytes, std::min(Step, textEnd - at));
        const char *lineEnd = std::find_if(bytes, bytes + read,
                                           [](char byte) { return byte == '\n' || byte == '\r'; });
        const qint64 end = lineEnd - bytes;
        line.append(bytes, end);
        if (end < read || read < std::min(Step, textEnd - at))
            break;
    }
    return line;
}

// The rows of the lines that may match, for each text, as lookedUpRows() gives them.
QList<QList<FoundRow>> rowsOf(const FileScan &scan, const ReadOnlyFile &file, const Keys &keys,
                              qsizetype texts, bool wholeOnly)
{
    QList<QList<FoundRow>> rows(texts);
    for (const qint64 start : scan.mayMatch) {
        const QByteArray line = lineAt(file, start, scan.textEnd);
        if (!line.contains(';'))
            continue;
        const LineCells cells = cellsOf(line, scan.encoding);
        for (qsizetype text = 0; text < texts; ++text) {
            const std::optional<QByteArray> &key = keys.of(text, scan.encoding);
            if (!key || !beginsWith(cells.acronym, *key)
                || (wholeOnly && cells.acronym.size() != key->size()))
                continue;
            rows[text].append({decodeText(cells.acronym, scan.encoding),
                               decodeText(cells.meaning, scan.encoding)});
        }
    }
    return rows;
}

// UTF-16 text is read whole, as UTF-8, and looked up in its cells.
QList<QList<FoundRow>> lookUpInUtf16(const ReadOnlyFile &file, const QStringList &texts,
                                     bool wholeOnly, qsizetype lineLimit)
{
    CountedText counted = readDataFile(file);
    if (counted.lineCount() > lineLimit)
        throw tooManyLines(file, lineLimit);
    const CellTable cells{LineList(std::move(counted))};
    QList<QList<FoundRow>> rows;
    for (const QString &text : texts) {
        QList<FoundRow> found;
        for (const qsizetype row : lookedUpRows(cells, text, wholeOnly))
            found.append({cells.acronym(row), cells.meaning(row)});
        rows.append(found);
    }
    return rows;
}

bool isUtf16(const ReadOnlyFile &file)
{
    char mark[2];
    return utf16OrderOf(QByteArrayView(mark, readFully(file, 0, mark, 2))).has_value();
}

// Each line but the last ends in a byte of its own, so a text has no more lines than bytes, and
// one of no more bytes than the limit needs no count.
bool mayHaveMoreLines(qint64 size, qsizetype lineLimit)
{
    return size > lineLimit;
}

} // namespace

// The rows are read before the file's version is looked at again, so that they are of the
// version that was scanned.
QList<QList<FoundRow>> lookUpInFile(const ReadOnlyFile &file, const QStringList &texts,
                                    bool wholeOnly, qsizetype lineLimit)
{
    checkOpen(file);
    if (isUtf16(file))
        return lookUpInUtf16(file, texts, wholeOnly, lineLimit);
    const Keys keys(texts);
    for (int attempt = 0; attempt < ReadAttempts; ++attempt) {
        const ReadOnlyFile::Version before = versionOf(file);
        FileScan scan = scanFile(file, keys, before.size, mayHaveMoreLines(before.size, lineLimit));
        if (scan.cutShort)
            continue;
        if (scan.lineCount > lineLimit)
            throw tooManyLines(file, lineLimit);
        keepTheTextsLines(scan, file);
        QList<QList<FoundRow>> rows = rowsOf(scan, file, keys, texts.size(), wholeOnly);
        if (versionOf(file) == before)
            return rows;
    }
    throw keptChanging(file);
}
