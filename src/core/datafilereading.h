#pragma once

#include "core/datafile.h"
#include "core/linelist.h"

#include <exception>
#include <future>

// What reading the data file found: where it is, whether it is there and when it was written,
// and its lines, or what reading them raised (an AppError as readDataFile() raises, say).
struct DataFileContents
{
    QString path;
    DataFileEntry entry;
    LineList lines;
    std::exception_ptr readError;
};

// The folders where an executable's data file is looked for, in order: the executable's own,
// then glosk/ in each of the generic data folders.
QStringList dataFileFolders(const QString &executablePath, const QStringList &genericDataFolders);

// Finds the data file of an executable in those folders and reads at most `lineLimit` of its
// lines. When none holds one, the path is the one beside the executable.
DataFileContents readDataFileOf(const QString &executablePath,
                                const QStringList &genericDataFolders, qsizetype lineLimit);

// Does the same on a thread of its own, so that a large file is read while the program connects
// to the display and builds its windows; the future's get() waits for it.
std::future<DataFileContents> startReadingDataFileOf(const QString &executablePath,
                                                     const QStringList &genericDataFolders,
                                                     qsizetype lineLimit);
