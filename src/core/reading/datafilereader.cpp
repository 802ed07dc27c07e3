#include "core/reading/datafilereader.h"

#include "core/apperror.h"
#include "core/gridlimits.h"
#include "core/reading/datafilebytes.h"
#include "core/reading/datafiletexts.h"
#include "system/datafolders.h"
#include "system/parallelwork.h"

#include <QFileInfo>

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
    settings.lineLimit = GridLineLimit;
    return settings;
}

DataFileReader::DataFileReader(Settings settings) : m_settings(std::move(settings)) { }

DataFileLookUp DataFileReader::lookUp()
{
    const QString expected = dataFilePath(m_settings.executablePath);
    const QStringList folders
            = dataFileFolders(m_settings.executablePath, m_settings.genericDataFolders);
    const QString found = findDataFile(QFileInfo(expected).fileName(), folders);
    m_file = found.isEmpty() ? ReadOnlyFile() : ReadOnlyFile(found);
    const DataFileEntry entry = entryOf(m_file);
    return {entry.present ? found : expected, entry, folders};
}

FirstLines DataFileReader::firstLines()
{
    if (!entryOf(m_file).present)
        return {LineList(QByteArrayView(missingDataFileLines())), true};
    DataFileStart start = readDataFileStart(m_file, FirstLinesBytes);
    FirstLines first{LineList(QByteArrayView(start.text), m_settings.firstLineCount), false};
    first.areAll = start.wholeFile && first.lines.count() < m_settings.firstLineCount
                   && first.lines.count() <= m_settings.lineLimit;
    return first;
}

// A list over the line limit is told from the count of its lines, before any line is noted. The
// list is read, and its lines counted as it is read, on all cores at once.
CountedText DataFileReader::wholeText(const StopFlag &stop)
{
    ReadSteps reading;
    reading.parts = parallelParts();
    CountedText counted = readDataFile(m_file, stop, reading);
    if (counted.lineCount() > m_settings.lineLimit)
        throw tooManyLines(m_file, m_settings.lineLimit);
    return counted;
}

std::optional<ReadOnlyFile::Version> DataFileReader::version() const
{
    return m_file.version();
}
