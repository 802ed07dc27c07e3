#include "core/reading/datafilebytes.h"

#include "core/apperror.h"
#include "core/reading/datafiletexts.h"
#include "core/reading/textencoding.h"
#include "system/freshpages.h"
#include "system/parallelwork.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

// A file that changes under each of these reads is one that keeps changing.
static constexpr int ReadAttempts = 3;

template<typename... Arguments>
static ByteBlock blockFor(const QString &path, Arguments... arguments)
{
    try {
        return ByteBlock(arguments...);
    } catch (const std::bad_alloc &) {
        throw fileError(DataFile::tr("Not enough memory to read file %1"), path);
    }
}

static void checkOpen(const ReadOnlyFile &file)
{
    if (file.state() != ReadOnlyFile::State::Open)
        throw fileError(DataFile::tr("Cannot open file %1"), file.path());
}

static ReadOnlyFile::Version versionOf(const ReadOnlyFile &file)
{
    const std::optional<ReadOnlyFile::Version> version = file.version();
    if (!version)
        throw fileError(DataFile::tr("Cannot read file %1"), file.path());
    return *version;
}

static AppError keptChanging(const ReadOnlyFile &file)
{
    return fileError(DataFile::tr("File %1 kept changing while it was read"), file.path());
}

// Reads until `bytes` bytes are read or the file ends; returns how many were read.
static qint64 readFully(const ReadOnlyFile &file, qint64 offset, char *into, qint64 bytes)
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

// Whether the text ends among these bytes, read from `offset` on: at a zero byte, or in UTF-16
// text at a zero unit (units start at even offsets).
static bool holdsTextEnd(const char *bytes, qint64 size, qint64 offset, bool utf16)
{
    if (!utf16)
        return std::memchr(bytes, '\0', size_t(size));
    for (qint64 i = offset % 2; i + 1 < size; i += 2) {
        if (bytes[i] == '\0' && bytes[i + 1] == '\0')
            return true;
    }
    return false;
}

// What a part of a chunk read: how many bytes, whether the text ends among them, or the error.
struct PartRead
{
    qint64 read = 0;
    bool holdsTextEnd = false;
    std::exception_ptr error;
};

// Reads a chunk of the file in parts at once: each part backs its pages, reads them in full
// and looks for the text's end among them while they are fresh in the cache. Returns the bytes
// read, fewer than asked for only when the file ended, and whether the text ends among them.
static PartRead readChunk(const ReadOnlyFile &file, qint64 offset, char *into, qint64 bytes,
                          int parts, bool utf16)
{
    const qint64 page = qint64(PageBytes);
    const qint64 partBytes = ((bytes + parts - 1) / parts + page - 1) / page * page;
    std::vector<PartRead> reads(static_cast<size_t>(parts));
    runInParallel(parts, [&](int part) {
        const qint64 start = part * partBytes;
        if (start >= bytes)
            return;
        const qint64 size = std::min(partBytes, bytes - start);
        char *partInto = into + start;
        backPages(partInto, size_t(size));
        PartRead &read = reads[size_t(part)];
        try {
            read.read = readFully(file, offset + start, partInto, size);
            read.holdsTextEnd = holdsTextEnd(partInto, read.read, offset + start, utf16);
        } catch (...) {
            read.error = std::current_exception();
        }
    });
    PartRead chunk;
    for (int part = 0; part < parts; ++part) {
        const PartRead &read = reads[size_t(part)];
        if (read.error)
            std::rethrow_exception(read.error);
        chunk.read += read.read;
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

// The bytes of one read of the file from its start.
struct Pass
{
    ByteBlock bytes;
    qsizetype filled = 0;
    std::optional<QStringConverter::Encoding> utf16;
    // The file ended before the size it had when the pass began.
    bool cutShort = false;
    // The stop was set before a chunk: the pass is given up.
    bool stopped = false;
};

// Reads `size` bytes of the file a chunk at a time, and stops after the chunk where the text
// ends. The byte-order mark is read first, so that each part looks for the end in the text's own
// encoding.
static Pass readPass(const ReadOnlyFile &file, qsizetype size, const StopFlag &stop,
                     const ReadSteps &steps)
{
    Pass pass;
    pass.bytes = blockFor(file.path(), size_t(size));
    pass.utf16 = utf16OrderOfFile(file);
    while (pass.filled < size) {
        if (stop.load(std::memory_order_relaxed)) {
            pass.stopped = true;
            break;
        }
        char *chunk = pass.bytes.data() + pass.filled;
        const qsizetype chunkSize = std::min(steps.chunkBytes, size - pass.filled);
        const PartRead read = readChunk(file, pass.filled, chunk, chunkSize, steps.parts,
                                        pass.utf16.has_value());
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
                           const ReadSteps &steps)
{
    checkOpen(file);
    for (int attempt = 0; attempt < ReadAttempts; ++attempt) {
        const ReadOnlyFile::Version before = versionOf(file);
        Pass pass = readPass(file, qsizetype(std::min<qint64>(before.size, maxBytes)), stop, steps);
        if (pass.stopped || (!pass.cutShort && versionOf(file) == before))
            return pass;
    }
    throw keptChanging(file);
}

// UTF-16 text comes back as UTF-8; a block read only in part is cut to what was read.
static ByteBlock textOf(const ReadOnlyFile &file, Pass pass)
{
    if (pass.utf16)
        return utf8BlockOf(file, QByteArrayView(pass.bytes.data(), pass.filled), *pass.utf16);
    if (pass.filled < qsizetype(pass.bytes.size()))
        return blockFor(file.path(), pass.bytes.data(), size_t(pass.filled));
    return std::move(pass.bytes);
}

ByteBlock readDataFile(const ReadOnlyFile &file, const StopFlag &stop, const ReadSteps &steps)
{
    Pass pass = readOneVersion(file, std::numeric_limits<qsizetype>::max(), stop, steps);
    if (pass.stopped)
        return {};
    return textOf(file, std::move(pass));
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
