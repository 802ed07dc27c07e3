#include "core/datafilereading.h"

#include <system_error>

DataFileContents readDataFileBeside(const QString &executablePath, qsizetype lineLimit)
{
    DataFileContents contents;
    contents.path = findDataFile(dataFilePath(executablePath));
    contents.entry = lookUpDataFile(contents.path);
    if (!contents.entry.present)
        return contents;
    try {
        contents.lines = LineList(readDataFile(contents.path), lineLimit);
    } catch (...) {
        contents.readError = std::current_exception();
    }
    return contents;
}

// Where the system gives the program no more threads, the file is read when get() is called.
std::future<DataFileContents> startReadingDataFileBeside(const QString &executablePath,
                                                         qsizetype lineLimit)
{
    try {
        return std::async(std::launch::async, readDataFileBeside, executablePath, lineLimit);
    } catch (const std::system_error &) {
        return std::async(std::launch::deferred, readDataFileBeside, executablePath, lineLimit);
    }
}
