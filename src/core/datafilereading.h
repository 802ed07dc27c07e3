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

// Finds the data file beside an executable and reads at most `lineLimit` of its lines.
DataFileContents readDataFileBeside(const QString &executablePath, qsizetype lineLimit);

// Does the same on a thread of its own, so that a large file is read while the program connects
// to the display and builds its windows; the future's get() waits for it.
std::future<DataFileContents> startReadingDataFileBeside(const QString &executablePath,
                                                         qsizetype lineLimit);
