#include "core/reading/pickedlines.h"

#include "core/reading/datafilebytes.h"
#include "core/reading/linebytes.h"
#include "core/search.h"
#include "system/parallelwork.h"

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
    PartPicker(const ReadOnlyFile &file, const TextLayout &layout, const LineFilter &filter)
        : m_file(file), m_layout(layout), m_filter(filter)
    { }

    QByteArray pick(qsizetype start, qsizetype end);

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
    QByteArray m_bytes;
    qsizetype m_from = 0;
    // The picked line that has not ended yet.
    qsizetype m_openLine = -1;
    QByteArray m_picked;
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

// Reads the parts of a few megabytes at a time, all at once, and hands each part's lines over in
// order. Returns whether every part's were taken.
bool pickLines(const ReadOnlyFile &file, const CountedFile &counted, const LineTaking &taking)
{
    const TextLayout &layout = counted.layout;
    const LineFilter filter = taking.filterFor(layout.encoding);
    const int partsAtOnce = pickingSlots();
    for (qsizetype from = 0; from < layout.end; from += partsAtOnce * PartBytes) {
        std::vector<std::exception_ptr> errors{size_t(partsAtOnce)};
        runInParallel(partsAtOnce, [&](int slot) {
            const qsizetype start = from + slot * PartBytes;
            if (start >= layout.end)
                return;
            try {
                QByteArray picked = PartPicker(file, layout, filter)
                                            .pick(start, std::min(start + PartBytes, layout.end));
                const CellTable lines{LineList(CountedText(
                        ByteBlock(picked.constData(), size_t(picked.size())), layout.encoding))};
                taking.take(slot, lines);
            } catch (...) {
                errors[size_t(slot)] = std::current_exception();
            }
        });
        for (int slot = 0; slot < partsAtOnce && from + slot * PartBytes < layout.end; ++slot) {
            if (errors[size_t(slot)])
                std::rethrow_exception(errors[size_t(slot)]);
            if (!taking.give(slot))
                return false;
        }
    }
    return true;
}

void readWhole(const ReadOnlyFile &file, qsizetype lineLimit, const LineTaking &taking)
{
    CountedText text = readDataFile(file, NeverStop);
    if (text.lineCount() > lineLimit)
        throw tooManyLines(file, lineLimit);
    taking.take(0, CellTable(LineList(std::move(text))));
    taking.give(0);
}

} // namespace

int pickingSlots()
{
    return parallelParts();
}

void readPickedLines(const ReadOnlyFile &file, qsizetype lineLimit, const LineTaking &taking)
{
    try {
        for (int attempt = 0; attempt < ReadAttempts; ++attempt) {
            ReadSteps steps;
            steps.chunkBytes = pickingSlots() * PartBytes;
            steps.parts = pickingSlots();
            const std::optional<CountedFile> counted = countDataFile(file, steps);
            if (!counted)
                return readWhole(file, lineLimit, taking);
            if (counted->layout.lineCount > lineLimit)
                throw tooManyLines(file, lineLimit);
            if (!pickLines(file, *counted, taking) || versionOf(file) == counted->version)
                return;
            if (!taking.takeBack())
                break;
        }
        throw keptChanging(file);
    } catch (const std::bad_alloc &) {
        throw notEnoughMemory(file.path());
    }
}
