#pragma once

#include "core/apperror.h"
#include "core/reading/linelist.h"
#include "core/reading/stopflag.h"
#include "system/memory.h"
#include "system/readonlyfile.h"

#include <QByteArray>

#include <optional>

// How the file is read: a chunk at a time, each chunk in up to `parts` parts at once (see
// runInParallel()).
struct ReadSteps
{
    qsizetype chunkBytes = 16 * 1024 * 1024;
    int parts = 1;
};

// The text of the file, its lines counted as it is read, all of one version of it: a file changed
// while it is read is read again from the start, a few times at most. UTF-16 text comes back as
// UTF-8. The read ends after the chunk where a character 0 ends the text (see LineList), so that a
// large file of zeros is not read to its end. Raises AppError when the file can't be opened or
// read, keeps changing, or is larger than the memory there is. The stop is looked at before each
// chunk: once it is set, the text is empty.
CountedText readDataFile(const ReadOnlyFile &file, const StopFlag &stop = NeverStop,
                         const ReadSteps &steps = {});

// The layout of the text of one version of the file, read as readDataFile() reads it but each
// chunk into the same memory, which is all that the read costs; and that version. Nothing for a
// UTF-16 file, which is read whole. Raises AppError as readDataFile() does.
struct CountedFile
{
    TextLayout layout;
    ReadOnlyFile::Version version;
};

std::optional<CountedFile> countDataFile(const ReadOnlyFile &file, const ReadSteps &steps);

// A file that changes under each of these reads is one that keeps changing.
inline constexpr int ReadAttempts = 3;

// Raises AppError when the file is not open.
void checkOpen(const ReadOnlyFile &file);
// The open file's version now; raises AppError when the system cannot tell it.
ReadOnlyFile::Version versionOf(const ReadOnlyFile &file);
// The errors of a list that there is not the memory for, of a file that changed under each of a
// few reads, and of a list of more lines than the limit.
AppError notEnoughMemory(const QString &path);
AppError keptChanging(const ReadOnlyFile &file);
AppError tooManyLines(const ReadOnlyFile &file, qsizetype lineLimit);

// Reads until `bytes` bytes are read or the file ends; returns how many were read. Raises AppError
// when reading fails.
qint64 readFully(const ReadOnlyFile &file, qint64 offset, char *into, qint64 bytes);

// The file's first lines that end within its first `bytes` bytes, line ends included, or the whole
// file when it is no longer, and which of the two.
struct DataFileStart
{
    QByteArray text;
    bool wholeFile = false;
};

// Of one version of the file, read as readDataFile() reads; raises AppError as it does.
DataFileStart readDataFileStart(const ReadOnlyFile &file, qsizetype bytes,
                                const ReadSteps &steps = {});
