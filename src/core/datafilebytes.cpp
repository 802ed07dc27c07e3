#include "core/datafilebytes.h"

#include "core/apperror.h"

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
        throw AppError(QStringLiteral("Not enough memory to read file %1").arg(path));
    }
}

static void checkOpen(const ReadOnlyFile &file)
{
    if (file.state() != ReadOnlyFile::State::Open)
        throw AppError(QStringLiteral("Cannot open file %1").arg(file.path()));
}

static qint64 readChunk(const ReadOnlyFile &file, qint64 offset, char *into, qint64 bytes)
{
    const qint64 read = file.readAt(offset, into, bytes);
    if (read < 0)
        throw AppError(QStringLiteral("Cannot read file %1").arg(file.path()));
    return read;
}

// Reads the bytes the file held when opened, a chunk at a time, and stops after a chunk that holds
// a character 0: the text ends there, so a large file of zeros is not read to its end. A file that
// grows meanwhile is read to its size at opening; one that shrinks, to its new end. A read that is
// stopped gives nothing.
ByteBlock readDataFile(const ReadOnlyFile &file, const std::atomic<bool> *stop)
{
    checkOpen(file);
    ByteBlock bytes = blockFor(file.path(), size_t(file.size()));
    adviseHugePages(bytes.data(), bytes.size());
    qsizetype filled = 0;
    const qsizetype size = qsizetype(bytes.size());
    while (filled < size && !(stop && stop->load())) {
        char *chunk = bytes.data() + filled;
        const qsizetype chunkSize = std::min(ReadChunk, size - filled);
        touchPages(chunk, size_t(chunkSize));
        const qint64 read = readChunk(file, filled, chunk, chunkSize);
        filled += read;
        if (read == 0 || std::memchr(chunk, '\0', size_t(read)))
            break;
    }
    if (stop && stop->load())
        return {};
    if (filled < size)
        return blockFor(file.path(), bytes.data(), size_t(filled));
    return bytes;
}

QByteArray readDataFileStart(const ReadOnlyFile &file, qsizetype bytes)
{
    checkOpen(file);
    QByteArray start(bytes + 1, Qt::Uninitialized);
    qint64 filled = 0;
    while (filled < start.size()) {
        const qint64 read = readChunk(file, filled, start.data() + filled, start.size() - filled);
        if (read == 0)
            break;
        filled += read;
    }
    start.truncate(filled);
    if (filled <= bytes)
        return start;
    start.truncate(bytes);
    const qsizetype lastLineEnd = std::max(start.lastIndexOf('\n'), start.lastIndexOf('\r'));
    start.truncate(lastLineEnd + 1);
    return start;
}
