#include "core/datafilereading.h"

#include <QFileInfo>

#include <system_error>

QStringList dataFileFolders(const QString &executablePath, const QStringList &genericDataFolders)
{
    QStringList folders{QFileInfo(dataFilePath(executablePath)).path()};
    for (const QString &folder : genericDataFolders)
        folders.append(folder + QStringLiteral("/glosk"));
    return folders;
}

DataFileContents readDataFileOf(const QString &executablePath,
                                const QStringList &genericDataFolders, qsizetype lineLimit)
{
    const QString beside = dataFilePath(executablePath);
    DataFileContents contents;
    contents.path = findDataFile(QFileInfo(beside).fileName(),
                                 dataFileFolders(executablePath, genericDataFolders));
    if (contents.path.isEmpty()) {
        contents.path = beside;
        return contents;
    }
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
std::future<DataFileContents> startReadingDataFileOf(const QString &executablePath,
                                                     const QStringList &genericDataFolders,
                                                     qsizetype lineLimit)
{
    try {
        return std::async(std::launch::async, readDataFileOf, executablePath, genericDataFolders,
                          lineLimit);
    } catch (const std::system_error &) {
        return std::async(std::launch::deferred, readDataFileOf, executablePath, genericDataFolders,
                          lineLimit);
    }
}
