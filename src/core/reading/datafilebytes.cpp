#include "core/reading/datafilebytes.h"

#include "core/apperror.h"
#include "core/reading/datafilelookup.h"
#include "core/reading/textencoding.h"
#include "system/memory.h"
#include "system/threads.h"

#include <algorithm>
#include <limits>
#include <new>
#include <vector>

AppError notEnoughMemory(const QString &path)
{
    return fileError(DataFile::tr("Not enough memory to read file %1"), path);
}

template<typename... Arguments>
static ByteBlock blockFor(const QString &path, Arguments... arguments)
{
    try {
        return ByteBlock(arguments...);
    } catch (const std::bad_alloc &) {
        throw notEnoughMemory(path);
    }
}

void checkOpen(const ReadOnlyFile &file)
{
    if (file.state() != ReadOnlyFile::State::Open)
        throw fileError(DataFile::tr("Cannot open file %1"), file.path());
}

ReadOnlyFile::Version versionOf(const ReadOnlyFile &file)
{
    const std::optional<ReadOnlyFile::Version> version = file.version();
    if (!version)
        throw fileError(DataFile::tr("Cannot read file %1"), file.path());
    return *version;
}

AppError keptChanging(const ReadOnlyFile &file)
{
    return fileError(DataFile::tr("File %1 kept changing while it was read"), file.path());
}

AppError tooManyLines(const ReadOnlyFile &file, qsizetype lineLimit)
{
    return fileError(
            DataFile::tr("File %1 has more than %2 lines").arg(u"%1", QString::number(lineLimit)),
            file.path());
}

qint64 readFully(const ReadOnlyFile &file, qint64 offset, char *into, qint64 bytes)
{
    qint64 filled = 0;
    while (filled < bytes) {
        const qint64 read = file.readAt(offset + filled, into + filled, bytes - filled);
        if (read < 0)
            throw fileError(DataFile::tr("Cannot read file %1"), file.path());
        if (read == 0)
            break;
        filled += read;
    }
    return filled;
}

// Whether UTF-16 text read from `offset` on holds a character 0: a zero unit (units start at even
// offsets).
static bool holdsZeroUnit(const char *bytes, qint64 size, qint64 offset)
{
    for (qint64 i = offset % 2; i + 1 < size; i += 2) {
        if (bytes[i] == '\0' && bytes[i + 1] == '\0')
            return true;
    }
    return false;
}

// Where a chunk is read to, and how.
struct ChunkReading
{
    const ReadOnlyFile &file;
    // The block the file is read into, which holds its bytes from `blockStart` on.
    char *block;
    qint64 blockStart = 0;
    bool utf16 = false;
    const StopFlag &stop;
};

// What a part of a chunk read: how many bytes, their count (of text that is not UTF-16), whether
// the text ends among them, or the error.
struct PartRead
{
    qint64 read = 0;
    PieceCount count;
    bool holdsTextEnd = false;
    std::exception_ptr error;
};

// What a chunk read: how many bytes, fewer than asked for only when the file ended, the counts of
// its pieces, and whether the text ends among them.
struct ChunkRead
{
    qint64 read = 0;
    std::vector<PieceCount> pieces;
    bool holdsTextEnd = false;
};

static PartRead readPart(const ChunkReading &reading, qint64 offset, qint64 bytes)
{
    PartRead read;
    char *into = reading.block + (offset - reading.blockStart);
    prefaultPages(into, size_t(bytes));
    try {
        read.read = readFully(reading.file, offset, into, bytes);
        if (reading.utf16) {
            read.holdsTextEnd = holdsZeroUnit(into, read.read, offset);
        } else {
            read.count = countPiece(QByteArrayView(into, read.read), offset, reading.stop);
            read.holdsTextEnd = read.count.firstZero >= 0;
        }
    } catch (...) {
        read.error = std::current_exception();
    }
    return read;
}

// Reads a chunk of the file in parts at once: each part prefaults its pages, reads them in full and
// counts them (or looks for the end of UTF-16 text among them) while they are fresh in the cache.
static ChunkRead readChunk(const ChunkReading &reading, qint64 offset, qint64 bytes, int parts)
{
    const qint64 page = qint64(PageBytes);
    const qint64 partBytes = ((bytes + parts - 1) / parts + page - 1) / page * page;
    std::vector<PartRead> reads(static_cast<size_t>(parts));
    runInParallel(parts, [&](int part) {
        const qint64 start = part * partBytes;
        if (start < bytes)
            reads[size_t(part)]
                    = readPart(reading, offset + start, std::min(partBytes, bytes - start));
    });
    ChunkRead chunk;
    for (int part = 0; part < parts; ++part) {
        const PartRead &read = reads[size_t(part)];
        if (read.error)
            std::rethrow_exception(read.error);
        chunk.read += read.read;
        if (!reading.utf16 && read.read > 0)
            chunk.pieces.push_back(read.count);
        chunk.holdsTextEnd = chunk.holdsTextEnd || read.holdsTextEnd;
        if (read.read < std::clamp<qint64>(bytes - part * partBytes, 0, partBytes))
            break;
    }
    return chunk;
}

static std::optional<QStringConverter::Encoding> utf16OrderOfFile(const ReadOnlyFile &file)
{
    char mark[2];
    return utf16OrderOf(QByteArrayView(mark, readFully(file, 0, mark, sizeof mark)));
}

static ByteBlock utf8BlockOf(const ReadOnlyFile &file, QByteArrayView utf16,
                             QStringConverter::Encoding order)
{
    const QByteArray utf8 = utf16AsUtf8(utf16, order);
    return blockFor(file.path(), utf8.data(), size_t(utf8.size()));
}

// What a pass keeps of the file's bytes: all of them, or only the chunk it counts (UTF-16 text,
// which is counted only once it is UTF-8, is kept whole all the same).
enum class Keeping { AllBytes, OneChunk };

// The bytes of one read of the file from its start, and the counts of their pieces.
struct Pass
{
    ReadOnlyFile::Version version;
    ByteBlock bytes;
    qsizetype filled = 0;
    std::vector<PieceCount> pieces;
    std::optional<QStringConverter::Encoding> utf16;
    // The file ended before the size it had when the pass began.
    bool cutShort = false;
    // The stop was set before a chunk: the pass is given up.
    bool stopped = false;
};

// Reads `size` bytes of the file a chunk at a time, and stops after the chunk where the text
// ends. The byte-order mark is read first, so that each part knows the text's encoding.
static Pass readPass(const ReadOnlyFile &file, qsizetype size, const StopFlag &stop,
                     const ReadSteps &steps, Keeping keeping)
{
    Pass pass;
    pass.utf16 = utf16OrderOfFile(file);
    const bool keepsAll = keeping == Keeping::AllBytes || pass.utf16;
    pass.bytes = blockFor(file.path(), size_t(keepsAll ? size : std::min(size, steps.chunkBytes)));
    while (pass.filled < size) {
        if (stop.load(std::memory_order_relaxed)) {
            pass.stopped = true;
            break;
        }
        const ChunkReading reading{file, pass.bytes.data(), keepsAll ? 0 : pass.filled,
                                   pass.utf16.has_value(), stop};
        const qsizetype chunkSize = std::min(steps.chunkBytes, size - pass.filled);
        const ChunkRead read = readChunk(reading, pass.filled, chunkSize, steps.parts);
        pass.pieces.insert(pass.pieces.end(), read.pieces.begin(), read.pieces.end());
        pass.filled += read.read;
        if (read.read < chunkSize) {
            pass.cutShort = true;
            break;
        }
        if (read.holdsTextEnd)
            break;
    }
    return pass;
}

// Up to `maxBytes` bytes from the start of one version of the file: a pass is of one version when
// the file's version is the same after it as before, and the file was as long as that version
// says. A pass that was stopped is given back as it is, and nothing more is read.
static Pass readOneVersion(const ReadOnlyFile &file, qsizetype maxBytes, const StopFlag &stop,
                           const ReadSteps &steps, Keeping keeping = Keeping::AllBytes)
{
    checkOpen(file);
    for (int attempt = 0; attempt < ReadAttempts; ++attempt) {
        const ReadOnlyFile::Version before = versionOf(file);
        Pass pass = readPass(file, qsizetype(std::min<qint64>(before.size, maxBytes)), stop, steps,
                             keeping);
        pass.version = before;
        if (pass.stopped || (!pass.cutShort && versionOf(file) == before))
            return pass;
    }
    throw keptChanging(file);
}

// UTF-16 text comes back as UTF-8, counted then; a block read only in part is cut to what was
// read.
static CountedText textOf(const ReadOnlyFile &file, Pass pass, const StopFlag &stop,
                          const ReadSteps &steps)
{
    if (pass.utf16) {
        SplitSteps split;
        split.parts = steps.parts;
        return CountedText(
                utf8BlockOf(file, QByteArrayView(pass.bytes.data(), pass.filled), *pass.utf16),
                stop, split);
    }
    if (pass.filled < qsizetype(pass.bytes.size()))
        pass.bytes = blockFor(file.path(), pass.bytes.data(), size_t(pass.filled));
    return CountedText(std::move(pass.bytes), pass.pieces, steps.parts);
}

// The memory a list needs is its size, or its size and a half for UTF-16 made UTF-8, and its
// lines': whatever asks for it where there is none says so, as the one error of a list too large.
CountedText readDataFile(const ReadOnlyFile &file, const StopFlag &stop, const ReadSteps &steps)
{
    try {
        Pass pass = readOneVersion(file, std::numeric_limits<qsizetype>::max(), stop, steps);
        if (pass.stopped)
            return {};
        return textOf(file, std::move(pass), stop, steps);
    } catch (const std::bad_alloc &) {
        throw notEnoughMemory(file.path());
    }
}

std::optional<CountedFile> countDataFile(const ReadOnlyFile &file, const ReadSteps &steps)
{
    checkOpen(file);
    if (utf16OrderOfFile(file))
        return std::nullopt;
    const Pass pass = readOneVersion(file, std::numeric_limits<qsizetype>::max(), NeverStop, steps,
                                     Keeping::OneChunk);
    char start[3];
    const qint64 read = readFully(file, 0, start, std::min<qint64>(3, pass.filled));
    return CountedFile{TextLayout::of(pass.pieces, pass.filled, QByteArrayView(start, read)),
                       pass.version};
}

// A byte more than asked for tells whether the file goes on. UTF-16 text is cut at a unit and
// comes back as UTF-8.
DataFileStart readDataFileStart(const ReadOnlyFile &file, qsizetype bytes, const ReadSteps &steps)
{
    const Pass pass = readOneVersion(file, bytes + 1, NeverStop, steps);
    DataFileStart start;
    start.wholeFile = pass.filled <= bytes;
    const QByteArrayView read(pass.bytes.data(), std::min(pass.filled, bytes));
    start.text = pass.utf16 ? utf16AsUtf8(read.first(read.size() & ~qsizetype(1)), *pass.utf16)
                            : read.toByteArray();
    if (!start.wholeFile) {
        const qsizetype lastLineEnd
                = std::max(start.text.lastIndexOf('\n'), start.text.lastIndexOf('\r'));
        start.text.truncate(lastLineEnd + 1);
    }
    return start;
}
