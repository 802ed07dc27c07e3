#pragma once

#include "system/byteblock.h"
#include "system/readonlyfile.h"

#include <QByteArray>

#include <functional>

// How the file is read: a chunk at a time, asking before each, and only then, whether to stop;
// each chunk in up to `parts` parts at once, each on a thread of its own (see runInParallel()).
struct ReadSteps
{
    std::function<bool()> stopAsked = [] { return false; };
    qsizetype chunkBytes = 16 * 1024 * 1024;
    int parts = 1;
};

// The bytes of the file, up to where a character 0 ends its text, all of one version of it: a file
// changed while it is read is read again from the start, a few times at most. Raises AppError when
// it can't be opened or read, or keeps changing. When a stop is asked for, reading stops before
// the next chunk and the block is empty.
ByteBlock readDataFile(const ReadOnlyFile &file, const ReadSteps &steps = {});

// The file's first lines that end within its first `bytes` bytes, line ends included, or the whole
// file when it is no longer, and which of the two.
struct DataFileStart
{
    QByteArray text;
    bool wholeFile = false;
};

// Of one version of the file, read as readDataFile() reads; raises AppError as it does. A stop
// gives an empty start.
DataFileStart readDataFileStart(const ReadOnlyFile &file, qsizetype bytes,
                                const ReadSteps &steps = {});
