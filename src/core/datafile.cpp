#include "datafile.h"

#include "apperror.h"
#include "hugepages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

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
    const bool hasExtension = dot >= nameStart(executablePath, delimiters);
    return executablePath.left(hasExtension ? dot : executablePath.size()) + QStringLiteral(".dat");
}

static bool entryExists(const QFileInfo &entry)
{
    return entry.exists() || entry.isSymLink();
}

QString findDataFile(const QString &path)
{
    const QFileInfo exact(path);
    if (entryExists(exact))
        return path;
    QStringList sameButForCase;
    const QDir folder = exact.dir();
    const auto filter = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString &name : folder.entryList(filter, QDir::NoSort)) {
        if (name.compare(exact.fileName(), Qt::CaseInsensitive) == 0)
            sameButForCase.append(name);
    }
    if (sameButForCase.isEmpty())
        return path;
    const auto byBytes = [](const QString &a, const QString &b) {
        return QFile::encodeName(a) < QFile::encodeName(b);
    };
    return folder.filePath(
            *std::min_element(sameButForCase.cbegin(), sameButForCase.cend(), byBytes));
}

DataFileEntry lookUpDataFile(const QString &path)
{
    const QFileInfo entry(path);
    if (!entry.isFile())
        return {};
    // Qt reads a last-write time of exactly 0, 1 January 1970 00:00 UTC, as no time at all.
    const QDateTime lastWritten = entry.lastModified();
    return {true, lastWritten.isValid() ? lastWritten : QDateTime::fromSecsSinceEpoch(0)};
}

// Reads as many bytes as the file holds when opened, into a buffer of just that size.
QByteArray readDataFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Cannot open file %1").arg(path));
    QByteArray bytes(file.size(), Qt::Uninitialized);
    adviseHugePages(bytes.data(), size_t(bytes.size()));
    const qint64 read = file.read(bytes.data(), bytes.size());
    if (read < 0)
        throw AppError(QStringLiteral("Cannot read file %1").arg(path));
    bytes.truncate(read);
    return bytes;
}

static QString shortDateFormat(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return QStringLiteral("M/d/yy");
    return locale.dateFormat(QLocale::ShortFormat);
}

QString dataFileReport(const QDateTime &lastWritten, const QLocale &locale)
{
    return QStringLiteral("Datafile: ")
           + locale.toString(lastWritten.date(), shortDateFormat(locale));
}
