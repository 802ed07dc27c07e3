#pragma once

#include "system/hugepages.h"
#include "system/readonlyfile.h"

#include <QByteArray>

#include <atomic>

// The bytes of the file, up to where a character 0 ends its text; raises AppError when it can't
// be opened or read. When `stop` is given and becomes true, reading stops at the next chunk and
// the block is empty.
ByteBlock readDataFile(const ReadOnlyFile &file, const std::atomic<bool> *stop = nullptr);

// The file's first lines that end within its first `bytes` bytes, line ends included; the whole
// file when it is no longer. Raises AppError as readDataFile() does.
QByteArray readDataFileStart(const ReadOnlyFile &file, qsizetype bytes);
