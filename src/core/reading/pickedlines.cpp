#include "core/reading/pickedlines.h"

#include "core/reading/datafilebytes.h"
#include "core/reading/linebytes.h"
#include "core/reading/textencoding.h"
#include "core/search.h"
#include "system/threads.h"

#include <algorithm>
#include <bit>
#include <new>

namespace {

constexpr qsizetype PartBytes = 1 << 20;
constexpr qsizetype BlockBytes = 64;
// A line that runs on past its part's end is read on this much at a time.
constexpr qsizetype RestBytes = 64 * 1024;

// The lines of one part of the text that the filter picks, their bytes in order, line ends and
// all; the part's last line is read on to its end. The part's bytes are read from the byte
// before it, which tells whether a line starts at its first byte.
class PartPicker
{
public:
    // The part's bytes are read into `bytes`, which a picker of the next part may use again.
    PartPicker(const ReadOnlyFile &file, const TextLayout &layout, const LineFilter &filter,
               QByteArray &bytes)
        : m_file(file), m_layout(layout), m_filter(filter), m_bytes(bytes)
    { }

    QByteArray pick(qsizetype start, qsizetype end);
    // Whether the part that was picked holds a character 0.
    bool heldZero() const { return m_heldZero; }

private:
    void readTo(qsizetype to);
    char at(qsizetype offset) const { return m_bytes[offset - m_from]; }
    const char *bytesAt(qsizetype offset) const { return m_bytes.constData() + (offset - m_from); }
    bool picksFirstByte(qsizetype line) const
    {
        return m_filter.firstCapitals.contains(capital(at(line)));
    }
    bool holdsKeyAt(qsizetype offset);
    void closeLine(qsizetype next);

    const ReadOnlyFile &m_file;
    const TextLayout &m_layout;
    const LineFilter &m_filter;
    QByteArray &m_bytes;
    qsizetype m_from = 0;
    // The picked line that has not ended yet.
    qsizetype m_openLine = -1;
    QByteArray m_picked;
    bool m_heldZero = false;
};

// Reads on up to `to`, and a little more when it reads past the part, or to where the text
// ends; a file that has become shorter has changed.
void PartPicker::readTo(qsizetype to)
{
    const qsizetype have = m_from + m_bytes.size();
    if (to <= have)
        return;
    const qsizetype end = std::min(std::max(to, have + RestBytes), m_layout.end);
    m_bytes.resize(end - m_from);
    if (readFully(m_file, have, m_bytes.data() + (have - m_from), end - have) < end - have)
        throw keptChanging(m_file);
}

bool PartPicker::holdsKeyAt(qsizetype offset)
{
    const QByteArray &key = m_filter.heldKey;
    readTo(offset + key.size());
    return offset + key.size() <= m_layout.end
           && beginsWith(QByteArrayView(bytesAt(offset), key.size()), key);
}

// The picked line runs up to the next line's start, or to the text's end, where it is given a line
// end, so that the picked lines split as they did in the list.
void PartPicker::closeLine(qsizetype next)
{
    if (m_openLine >= 0) {
        m_picked.append(bytesAt(m_openLine), next - m_openLine);
        if (m_picked.back() != '\n' && m_picked.back() != '\r')
            m_picked.append('\n');
    }
    m_openLine = -1;
}

// The highest bit set, which must be.
int highestBit(std::uint64_t bits)
{
    return 63 - std::countl_zero(bits);
}

// A block at a time: only the lines that are picked are followed to their ends. A line is picked
// at its start for its first byte, or where the held key is found in it; the line a key lies in
// started at the last line start before it. Lines that start after the part's end are the next
// part's.
QByteArray PartPicker::pick(qsizetype start, qsizetype end)
{
    m_from = std::max<qsizetype>(start - 1, 0);
    m_bytes.resize(0);
    readTo(end);
    const bool holding = !m_filter.heldKey.isEmpty();
    qsizetype lastStart = -1;
    if (start == 0 && m_layout.begin < m_layout.end) {
        lastStart = m_layout.begin;
        if (picksFirstByte(lastStart))
            m_openLine = lastStart;
    }
    for (qsizetype block = start; block < m_layout.end; block += BlockBytes) {
        readTo(block + BlockBytes);
        const int count = int(std::min(BlockBytes, m_layout.end - block));
        const char *bytes = bytesAt(block);
        const LineBytes ends
                = count == BlockBytes ? lineBytesOf64(bytes) : lineBytesOf(bytes, count);
        if (block < end)
            m_heldZero = m_heldZero
                         || (ends.zeros & bitsBelow(std::min<qsizetype>(count, end - block))) != 0;
        std::uint64_t starts
                = lineStartsOf(ends, block > 0 ? at(block - 1) : '\0') & bitsBelow(count);
        std::uint64_t firsts = 0;
        for (const char first : m_filter.firstCapitals)
            firsts |= capitalsOf(bytes, count, first);
        firsts &= starts;
        std::uint64_t keys = 0;
        if (holding) {
            readTo(block + BlockBytes + 1);
            keys = keyStartsOf(bytesAt(block), count, m_layout.end - block,
                               m_filter.heldKey.constData(), m_filter.heldKey.size());
        }
        while (true) {
            if (m_openLine >= 0) {
                if (starts == 0)
                    break;
                const int next = std::countr_zero(starts);
                closeLine(block + next);
                lastStart = block + next;
                if (lastStart >= end)
                    return std::move(m_picked);
                const std::uint64_t through = bitsBelow(next + 1);
                starts &= ~through;
                keys &= ~bitsBelow(next);
                if (firsts & (std::uint64_t(1) << next))
                    m_openLine = lastStart;
                firsts &= ~through;
                continue;
            }
            const int nextFirst = firsts != 0 ? std::countr_zero(firsts) : 64;
            const int nextKey = keys != 0 ? std::countr_zero(keys) : 64;
            if (nextFirst == 64 && nextKey == 64)
                break;
            const int bit = std::min(nextFirst, nextKey);
            const std::uint64_t before = starts & bitsBelow(bit + 1);
            if (before != 0)
                lastStart = block + highestBit(before);
            starts &= ~bitsBelow(bit + 1);
            firsts &= ~bitsBelow(bit + 1);
            if (lastStart >= end)
                return std::move(m_picked);
            if (bit == nextFirst) {
                m_openLine = block + bit;
                keys &= ~bitsBelow(bit);
            } else {
                keys &= keys - 1;
                if (lastStart >= 0 && block + bit >= lastStart && holdsKeyAt(block + bit))
                    m_openLine = lastStart;
            }
        }
        if (starts != 0)
            lastStart = block + highestBit(starts);
        if (m_openLine < 0 && block + BlockBytes >= end && (lastStart >= end || !holding))
            return std::move(m_picked);
    }
    closeLine(m_layout.end);
    return std::move(m_picked);
}

// What a part picked, on its slot of the parts read at once.
struct PartPick
{
    bool taken = false;
    std::exception_ptr error;
};

// Reads the text from `from` on, a part on each slot at once, and picks each part's lines: those
// that `takes(picker, picked)` says to take are made a table of cells and taken. Then calls
// `gives` with each part's pick, in order, for as long as it returns true; returns where it
// stopped, the text's end when it went through.
template<typename Takes, typename Gives>
qsizetype pickParts(const ReadOnlyFile &file, const TextLayout &layout, const LineFilter &filter,
                    const LineTaking &taking, qsizetype from, Takes takes, Gives gives)
{
    const int partsAtOnce = pickingSlots();
    std::vector<QByteArray> buffers{size_t(partsAtOnce)};
    for (; from < layout.end; from += partsAtOnce * PartBytes) {
        std::vector<PartPick> picks{size_t(partsAtOnce)};
        runInParallel(partsAtOnce, [&](int slot) {
            const qsizetype start = from + slot * PartBytes;
            if (start >= layout.end)
                return;
            PartPick &pick = picks[size_t(slot)];
            try {
                const qsizetype end = std::min(start + PartBytes, layout.end);
                PartPicker picker(file, layout, filter, buffers[size_t(slot)]);
                QByteArray picked = picker.pick(start, end);
                if (!takes(picker, picked))
                    return;
                const CellTable lines{LineList(CountedText(
                        ByteBlock(picked.constData(), size_t(picked.size())), layout.encoding))};
                taking.take(slot, lines);
                pick.taken = true;
            } catch (...) {
                pick.error = std::current_exception();
            }
        });
        for (int slot = 0; slot < partsAtOnce; ++slot) {
            const qsizetype start = from + slot * PartBytes;
            if (start >= layout.end)
                break;
            if (picks[size_t(slot)].error)
                std::rethrow_exception(picks[size_t(slot)].error);
            if (!gives(slot, picks[size_t(slot)]))
                return start;
        }
    }
    return layout.end;
}

// Hands over the picked lines of the laid out text from `from` on. Returns whether every part's
// were taken.
bool pickLines(const ReadOnlyFile &file, const TextLayout &layout, const LineTaking &taking,
               qsizetype from)
{
    const LineFilter filter = taking.filterFor(layout.encoding);
    const auto takesAll = [](const PartPicker &, const QByteArray &) { return true; };
    const auto givesAll = [&](int slot, const PartPick &) { return taking.give(slot); };
    return pickParts(file, layout, filter, taking, from, takesAll, givesAll) == layout.end;
}

// Whether picked lines read as they will once the text is laid out, whatever the rest of the text
// holds: when they are ASCII, which both encodings read alike, and end before any character 0.
bool readsAlike(const QByteArray &picked)
{
    return std::all_of(picked.begin(), picked.end(), [](char byte) {
        const auto value = static_cast<unsigned char>(byte);
        return value != 0 && value < 0x80;
    });
}

// Hands over each part's picked lines as soon as they are picked, before the text is laid out, for
// as long as they read alike (see readsAlike()) and the part holds no character 0: the parts are
// picked as parts of a UTF-8 text that ends with the file, which is how such lines read. Returns
// where the first part that was not handed over starts, the file's end when all were, or nothing
// when give() said to stop.
std::optional<qsizetype> pickEarlyLines(const ReadOnlyFile &file, qsizetype size,
                                        const LineFilter &filter, const LineTaking &taking)
{
    TextLayout early;
    early.end = size;
    early.encoding = TextEncoding::Utf8;
    const auto takesAlike = [](const PartPicker &picker, const QByteArray &picked) {
        return !picker.heldZero() && readsAlike(picked);
    };
    bool goesOn = true;
    const auto givesAlike = [&](int slot, const PartPick &pick) {
        if (!pick.taken)
            return false;
        goesOn = taking.give(slot);
        return goesOn;
    };
    const qsizetype given = pickParts(file, early, filter, taking, 0, takesAlike, givesAlike);
    return goesOn ? std::optional(given) : std::nullopt;
}

// Whether the lines can be picked before the text is laid out: when the filter is the same in
// either encoding, the text is no UTF-16 and has no UTF-8 byte-order mark, which is skipped only
// in UTF-8, and the file is too short for more lines than the limit.
bool picksEarly(const ReadOnlyFile &file, qsizetype size, qsizetype lineLimit,
                const LineTaking &taking)
{
    char start[3];
    const QByteArrayView marked(start, readFully(file, 0, start, sizeof start));
    return size <= lineLimit && !utf16OrderOf(marked) && !startsWithUtf8Mark(marked)
           && taking.filterFor(TextEncoding::Utf8) == taking.filterFor(TextEncoding::Windows1252);
}

qsizetype readWhole(const ReadOnlyFile &file, qsizetype lineLimit, const LineTaking &taking)
{
    CountedText text = readDataFile(file, NeverStop);
    const qsizetype lineCount = text.lineCount();
    if (lineCount > lineLimit)
        throw tooManyLines(file, lineLimit);
    taking.take(0, CellTable(LineList(std::move(text))));
    taking.give(0);
    return lineCount;
}

// What one version's read came to: whether the file was of one version throughout, or the taking
// stopped; and the list's line count, when the read counted them.
struct VersionRead
{
    bool done = false;
    std::optional<qsizetype> lineCount;
};

// One version of the file read: its parts that could be handed over before its text was laid
// out are, and then the rest once the text is.
VersionRead pickOneVersion(const ReadOnlyFile &file, qsizetype lineLimit, const LineTaking &taking)
{
    const ReadOnlyFile::Version version = versionOf(file);
    qsizetype given = 0;
    if (picksEarly(file, version.size, lineLimit, taking)) {
        const std::optional<qsizetype> early
                = pickEarlyLines(file, version.size, taking.filterFor(TextEncoding::Utf8), taking);
        if (!early)
            return {true, std::nullopt};
        if (*early == version.size)
            return {versionOf(file) == version, std::nullopt};
        given = *early;
    }
    ReadSteps steps;
    steps.chunkBytes = pickingSlots() * PartBytes;
    steps.parts = pickingSlots();
    const std::optional<CountedFile> counted = countDataFile(file, steps);
    if (!counted) {
        if (given > 0)
            return {false, std::nullopt};
        return {true, readWhole(file, lineLimit, taking)};
    }
    const qsizetype lineCount = counted->layout.lineCount;
    if (counted->version != version)
        return {false, std::nullopt};
    if (lineCount > lineLimit)
        throw tooManyLines(file, lineLimit);
    return {!pickLines(file, counted->layout, taking, given) || versionOf(file) == version,
            lineCount};
}

} // namespace

int pickingSlots()
{
    return parallelParts();
}

std::optional<qsizetype> readPickedLines(const ReadOnlyFile &file, qsizetype lineLimit,
                                         const LineTaking &taking)
{
    try {
        checkOpen(file);
        for (int attempt = 0; attempt < ReadAttempts; ++attempt) {
            const VersionRead read = pickOneVersion(file, lineLimit, taking);
            if (read.done)
                return read.lineCount;
            if (!taking.takeBack())
                break;
        }
        throw keptChanging(file);
    } catch (const std::bad_alloc &) {
        throw notEnoughMemory(file.path());
    }
}
