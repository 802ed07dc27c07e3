#include "datafilereading.h"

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

std::future<DataFileContents> startReadingDataFileBeside(const QString &executablePath,
                                                         qsizetype lineLimit)
{
    return std::async(std::launch::async, readDataFileBeside, executablePath, lineLimit);
}
