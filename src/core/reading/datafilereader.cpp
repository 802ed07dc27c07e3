#include "core/reading/datafilereader.h"

#include "core/apperror.h"
#include "core/gridlimits.h"
#include "core/reading/datafilebytes.h"
#include "core/reading/datafilelookup.h"
#include "system/datafolders.h"
#include "system/threads.h"

#include <QFileInfo>

#include <algorithm>

// The first lines come from the file's first 64 KiB: more than a screen shows.
static constexpr qsizetype FirstLinesBytes = 64 * 1024;

// What the grid says when there is no data file: five rows of meaning, the second a spacer.
static QByteArray missingDataFileLines()
{
    const QString meanings[]{DataFile::tr("GLOSK.DAT is missing"), QStringLiteral(" "),
                             DataFile::tr("You can download this file"),
                             DataFile::tr("from the Korvalheim-site"),
                             DataFile::tr("(click the INFO button above)")};
    QByteArray lines;
    for (const QString &meaning : meanings)
        lines += ';' + meaning.toUtf8() + "\r\n";
    return lines;
}

DataFileReader::Settings DataFileReader::forProgram(const QString &executablePath)
{
    Settings settings;
    settings.executablePath = executablePath;
    settings.genericDataFolders = genericDataFolders();
    settings.listsFile = userSettingsFolder() + QStringLiteral("/glosk/lists");
    settings.lineLimit = GridLineLimit;
    return settings;
}

DataFileReader::DataFileReader(Settings settings) : m_settings(std::move(settings)) { }

ListsFound DataFileReader::findLists()
{
    ListsFound found;
    found.path = dataFilePath(m_settings.executablePath);
    found.folders = dataFileFolders(m_settings.executablePath, m_settings.genericDataFolders);
    m_files.clear();
    m_linesRead = 0;
    for (const QString &path : listPaths(m_settings.executablePath, m_settings.genericDataFolders,
                                         namedLists(m_settings.listsFile))) {
        m_files.emplace_back(path);
        const DataFileEntry entry = entryOf(m_files.back());
        found.lists.append({path, entry});
        if (entry.present && !found.entry.present) {
            found.path = path;
            found.entry = entry;
        }
    }
    return found;
}

// The first list that is there and can be opened; else the first that is there, whose read
// raises the error.
const ReadOnlyFile *DataFileReader::firstList() const
{
    const ReadOnlyFile *first = nullptr;
    for (const ReadOnlyFile &file : m_files) {
        if (file.state() == ReadOnlyFile::State::Open)
            return &file;
        if (!first && entryOf(file).present)
            first = &file;
    }
    return first;
}

FirstLines DataFileReader::firstLines()
{
    const ReadOnlyFile *first = firstList();
    if (!first)
        return {LineList(QByteArrayView(missingDataFileLines())), true};
    DataFileStart start = readDataFileStart(*first, FirstLinesBytes);
    FirstLines lines{LineList(QByteArrayView(start.text), m_settings.firstLineCount), false};
    const qsizetype listsThere
            = std::count_if(m_files.begin(), m_files.end(),
                            [](const ReadOnlyFile &file) { return entryOf(file).present; });
    lines.areAll = listsThere == 1 && start.wholeFile
                   && lines.lines.count() < m_settings.firstLineCount
                   && lines.lines.count() <= m_settings.lineLimit;
    return lines;
}

// A list over the line limit is told from the count of its lines, before any line has its head.
// The list is read, and its lines counted as it is read, on all cores at once.
CountedText DataFileReader::wholeText(qsizetype list, const StopFlag &stop)
{
    const ReadOnlyFile &file = m_files.at(size_t(list));
    ReadSteps reading;
    reading.parts = parallelParts();
    CountedText counted = readDataFile(file, stop, reading);
    if (counted.lineCount() > m_settings.lineLimit - m_linesRead)
        throw tooManyLines(file, m_settings.lineLimit - m_linesRead);
    m_linesRead += counted.lineCount();
    return counted;
}
