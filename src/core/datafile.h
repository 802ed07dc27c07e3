#pragma once

#include "system/hugepages.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>

// The characters that end a folder in an executable's path.
#if defined(Q_OS_WIN)
inline constexpr QStringView PathDelimiters = u"\\:/";
#else
inline constexpr QStringView PathDelimiters = u"/";
#endif

// The executable's path with its extension, if it has one, replaced by ".dat".
QString dataFilePath(const QString &executablePath, QStringView delimiters = PathDelimiters);

// The entry of that exact name when there is one; else the first, in byte order, of the entries in
// its folder whose name is the same but for case (GLOSK.DAT beside glosk); else the path itself.
QString findDataFile(const QString &path);

// Only a regular file, or a link to one, counts: a folder, a pipe or a device named like the data
// file is no data file.
struct DataFileEntry
{
    bool present = false;
    QDateTime lastWritten;
};

DataFileEntry lookUpDataFile(const QString &path);

// The bytes of the file, up to where a character 0 ends its text; raises AppError when it can't
// be opened or read.
ByteBlock readDataFile(const QString &path);

// "Datafile: " and the date the file was last written, in the locale's short date format.
QString dataFileReport(const QDateTime &lastWritten, const QLocale &locale = QLocale::system());
