#pragma once

#include "system/hugepages.h"
#include "system/pathdelimiters.h"
#include "system/readonlyfile.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <atomic>

// The executable's path with its extension, if it has one, replaced by ".dat".
QString dataFilePath(const QString &executablePath, QStringView delimiters = PathDelimiters);

// The regular file of the name in the folder, or a link to one: the exact name first, then the
// first in byte order of the names that differ only in case (GLOSK.DAT for glosk.dat); empty when
// the folder holds none. A folder, a pipe or a device of the name does not count.
QString findDataFileIn(const QString &folder, const QString &fileName);

// The first data file found in the folders, in their order; empty when none holds one.
QString findDataFile(const QString &fileName, const QStringList &folders);

// Whether an opened data file is there, and when it was last written. Only a regular file, or a
// link to one, counts: a folder, a pipe or a device named like the data file is no data file. A
// file that cannot be opened is there, and reading it raises the error.
struct DataFileEntry
{
    bool present = false;
    QDateTime lastWritten;
};

DataFileEntry entryOf(const ReadOnlyFile &file);

// The bytes of the file, up to where a character 0 ends its text; raises AppError when it can't
// be opened or read. When `stop` is given and becomes true, reading stops at the next chunk and
// the block is empty.
ByteBlock readDataFile(const ReadOnlyFile &file, const std::atomic<bool> *stop = nullptr);

// The file's first lines that end within its first `bytes` bytes, line ends included; the whole
// file when it is no longer. Raises AppError as readDataFile() does.
QByteArray readDataFileStart(const ReadOnlyFile &file, qsizetype bytes);

// "Datafile: " and the date the file was last written, in the locale's short date format.
QString dataFileReport(const QDateTime &lastWritten, const QLocale &locale = QLocale::system());
