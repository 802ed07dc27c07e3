/*
 * Derives the data file's name from the executable's, finds the file in a list of folders, and
 * reads it whole or only its start. Both readers share the helpers that turn a failed open or read
 * into an AppError, and they read by offset. The remaining functions tell whether the file is
 * present and word its last-write date for display.
 */
#include "core/datafile.h"

#include "core/apperror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <new>

// The index just after the last delimiter, or 0 without one: "/opt/app" with "/" gives 5.
static qsizetype nameStart(const QString &path, QStringView delimiters)
{
    for (qsizetype i = path.size(); i > 0; --i) {
        if (delimiters.contains(path[i - 1]))
            return i;
    }
    return 0;
}

QString dataFilePath(const QString &executablePath, QStringView delimiters)
{
    const qsizetype dot = executablePath.lastIndexOf(u'.');
    // A dot counts only within the file name: in "/a.b/glosk" the dot at 2 lies before the name's
    // start at 5, so the result is "/a.b/glosk.dat". A path without a dot gives -1, which is below
    // any start.
    const bool hasExtension = dot >= nameStart(executablePath, delimiters);
    return executablePath.left(hasExtension ? dot : executablePath.size()) + QStringLiteral(".dat");
}

// The names of the entries in a folder that are the name but for case, in byte order.
static QStringList namesButForCase(const QDir &folder, const QString &name)
{
    QStringList names;
    const auto filter = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString &entry : folder.entryList(filter, QDir::NoSort)) {
        // The exact name is left out because findDataFileIn() has tried it already.
        if (entry != name && entry.compare(name, Qt::CaseInsensitive) == 0)
            names.append(entry);
    }
    // Sorting makes the choice independent of the order in which the folder lists its entries:
    // "GLOSK.DAT" comes before "Glosk.dat".
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return QFile::encodeName(a) < QFile::encodeName(b);
    });
    return names;
}

QString findDataFileIn(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(fileName)).isFile())
        return dir.filePath(fileName);
    for (const QString &name : namesButForCase(dir, fileName)) {
        if (QFileInfo(dir.filePath(name)).isFile())
            return dir.filePath(name);
    }
    return {};
}

QString findDataFile(const QString &fileName, const QStringList &folders)
{
    // The order of folders outranks the exact case: a differently cased name in an earlier folder
    // wins over the exact name in a later one.
    for (const QString &folder : folders) {
        const QString found = findDataFileIn(folder, fileName);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

// Qt reads a last-write time of exactly 0, 1 January 1970 00:00 UTC, as no time at all.
static QDateTime lastWrittenAt(const QString &path)
{
    const QDateTime lastWritten = QFileInfo(path).lastModified();
    return lastWritten.isValid() ? lastWritten : QDateTime::fromSecsSinceEpoch(0);
}

DataFileEntry entryOf(const ReadOnlyFile &file)
{
    switch (file.state()) {
    case ReadOnlyFile::State::Open:
        return {true, file.lastWritten()};
    // A file that cannot be opened still counts as present, with its time taken from the path.
    case ReadOnlyFile::State::CannotOpen:
        return {true, lastWrittenAt(file.path())};
    case ReadOnlyFile::State::NotAFile:
        break;
    }
    return {};
}

// The stop flag and the character 0 are looked for once per chunk, so this bounds the reading done
// after either.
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
        // A read of 0 bytes means the file has shrunk; without this exit the loop would never end.
        // After a character 0 the rest of its chunk stays in the result.
        if (read == 0 || std::memchr(chunk, '\0', size_t(read)))
            break;
    }
    // Checked again because a stop may arrive during the last chunk, after which the loop ends by
    // itself.
    if (stop && stop->load())
        return {};
    if (filled < size)
        return blockFor(file.path(), bytes.data(), size_t(filled));
    return bytes;
}

QByteArray readDataFileStart(const ReadOnlyFile &file, qsizetype bytes)
{
    checkOpen(file);
    // One byte more than asked for shows whether the file goes on beyond the limit.
    QByteArray start(bytes + 1, Qt::Uninitialized);
    qint64 filled = 0;
    while (filled < start.size()) {
        const qint64 read = readChunk(file, filled, start.data() + filled, start.size() - filled);
        if (read == 0)
            break;
        filled += read;
    }
    start.truncate(filled);
    // The file ended within the limit, so its last line is whole even without a line end.
    if (filled <= bytes)
        return start;
    start.truncate(bytes);
    // Drops a line cut in two: with a limit of 8, "ab;c\nde;f" is first cut to "ab;c\nde;", whose
    // line end at 4 leaves 5 bytes. Without any line end, -1 + 1 leaves nothing.
    const qsizetype lastLineEnd = std::max(start.lastIndexOf('\n'), start.lastIndexOf('\r'));
    start.truncate(lastLineEnd + 1);
    return start;
}

static QString shortDateFormat(const QLocale &locale)
{
    // The C locale gets a fixed pattern, in which 14 March 2000 reads "3/14/00".
    if (locale.language() == QLocale::C)
        return QStringLiteral("M/d/yy");
    return locale.dateFormat(QLocale::ShortFormat);
}

QString dataFileReport(const QDateTime &lastWritten, const QLocale &locale)
{
    return QStringLiteral("Datafile: ")
           + locale.toString(lastWritten.date(), shortDateFormat(locale));
}
