#include "core/datafilebytes.h"

#include "core/apperror.h"
#include "core/textencoding.h"

#include <algorithm>
#include <cstring>
#include <new>

static constexpr qsizetype ReadChunk = 16 * 1024 * 1024;

template<typename... Arguments>
static ByteBlock blockFor(const QString &path, Arguments... arguments)
{
    try {
        return ByteBlock(arguments...);
    } catch (const std::bad_alloc &) {
        throw fileError(QStringLiteral("Not enough memory to read file %1"), path);
    }
}

static void checkOpen(const ReadOnlyFile &file)
{
    if (file.state() != ReadOnlyFile::State::Open)
        throw fileError(QStringLiteral("Cannot open file %1"), file.path());
}

static qint64 readChunk(const ReadOnlyFile &file, qint64 offset, char *into, qint64 bytes)
{
    const qint64 read = file.readAt(offset, into, bytes);
    if (read < 0)
        throw fileError(QStringLiteral("Cannot read file %1"), file.path());
    return read;
}

// Whether bytes read from `offset` on hold a character 0: a zero byte, or in UTF-16 a zero unit
// (units start at even offsets).
static bool holdsCharacter0(const char *bytes, qint64 offset, qint64 size, bool utf16)
{
    if (!utf16)
        return size > 0 && std::memchr(bytes, '\0', size_t(size));
    for (qint64 i = offset % 2; i + 1 < size; i += 2) {
        if (bytes[i] == '\0' && bytes[i + 1] == '\0')
            return true;
    }
    return false;
}

static ByteBlock utf8BlockOf(const ReadOnlyFile &file, QByteArrayView utf16,
                             QStringConverter::Encoding order)
{
    const QByteArray utf8 = utf16AsUtf8(utf16, order);
    return blockFor(file.path(), utf8.data(), size_t(utf8.size()));
}

// Reads the bytes the file held when opened, a chunk at a time, and stops after a chunk that holds
// a character 0: the text ends there, so a large file of zeros is not read to its end. A file that
// grows meanwhile is read to its size at opening; one that shrinks, to its new end. A read that is
// stopped gives nothing. UTF-16 text comes back as UTF-8.
ByteBlock readDataFile(const ReadOnlyFile &file, const std::atomic<bool> *stop)
{
    checkOpen(file);
    ByteBlock bytes = blockFor(file.path(), size_t(file.size()));
    adviseHugePages(bytes.data(), bytes.size());
    qsizetype filled = 0;
    const qsizetype size = qsizetype(bytes.size());
    std::optional<QStringConverter::Encoding> utf16;
    while (filled < size && !(stop && stop->load())) {
        char *chunk = bytes.data() + filled;
        const qsizetype chunkSize = std::min(ReadChunk, size - filled);
        touchPages(chunk, size_t(chunkSize));
        const qint64 read = readChunk(file, filled, chunk, chunkSize);
        if (filled == 0)
            utf16 = utf16OrderOf(QByteArrayView(chunk, read));
        const bool textEnds = holdsCharacter0(chunk, filled, read, utf16.has_value());
        filled += read;
        if (read == 0 || textEnds)
            break;
    }
    if (stop && stop->load())
        return {};
    if (utf16)
        return utf8BlockOf(file, QByteArrayView(bytes.data(), filled), *utf16);
    if (filled < size)
        return blockFor(file.path(), bytes.data(), size_t(filled));
    return bytes;
}

// Up to `bytes` bytes from the start of the file.
static QByteArray readStartBytes(const ReadOnlyFile &file, qsizetype bytes)
{
    QByteArray start(bytes, Qt::Uninitialized);
    qint64 filled = 0;
    while (filled < start.size()) {
        const qint64 read = readChunk(file, filled, start.data() + filled, start.size() - filled);
        if (read == 0)
            break;
        filled += read;
    }
    start.truncate(filled);
    return start;
}

// A byte more than asked for tells whether the file goes on. UTF-16 text is cut at a unit and
// comes back as UTF-8.
QByteArray readDataFileStart(const ReadOnlyFile &file, qsizetype bytes)
{
    checkOpen(file);
    QByteArray start = readStartBytes(file, bytes + 1);
    const bool wholeFile = start.size() <= bytes;
    if (!wholeFile)
        start.truncate(bytes);
    if (const auto utf16 = utf16OrderOf(start))
        start = utf16AsUtf8(QByteArrayView(start).first(start.size() & ~qsizetype(1)), *utf16);
    if (wholeFile)
        return start;
    const qsizetype lastLineEnd = std::max(start.lastIndexOf('\n'), start.lastIndexOf('\r'));
    start.truncate(lastLineEnd + 1);
    return start;
}
