/*
 * Turns the executable's path into the paths of the lists to show, and the outcome of opening and
 * reading them into text for the user. The name and the first folder both come from
 * dataFilePath(); dataFileFolders() adds the other folders, and listPaths() searches them and
 * merges in the named lists. A caller opens those paths and has entryOf() say which are there, and
 * the report functions word the result. Nothing is kept between calls, so each search sees the
 * disk as it is then. listPaths() picks folders by position, so it must change along with the
 * order in dataFileFolders().
 */
#include "core/reading/datafilelookup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

// Scans back to the last delimiter and gives the index after it, or 0 when the path has none, so
// the result may equal the path's size.
static qsizetype nameStart(const QString &path, QStringView delimiters)
{
    for (qsizetype i = path.size(); i > 0; --i) {
        if (delimiters.contains(path[i - 1]))
            return i;
    }
    return 0;
}

QString dataFilePath(const QString &executablePath, QStringView delimiters)
{
    // A dot counts only within the file name: in /opt/app.d/glosk the dot is at 8 and the name
    // starts at 11, so the result is /opt/app.d/glosk.dat. With no dot the index is -1, which is
    // below any name start.
    const qsizetype dot = executablePath.lastIndexOf(u'.');
    const bool hasExtension = dot >= nameStart(executablePath, delimiters);
    return executablePath.left(hasExtension ? dot : executablePath.size()) + QStringLiteral(".dat");
}

QStringList dataFileFolders(const QString &executablePath, const QStringList &genericDataFolders)
{
    const QDir executableFolder(QFileInfo(dataFilePath(executablePath)).path());
    QStringList folders{executableFolder.path()};
    for (const QString &folder : genericDataFolders)
        folders.append(folder + QStringLiteral("/glosk"));
    folders.append(executableFolder.filePath(QStringLiteral("sample")));
    // cleanPath() folds the ".." in the text alone, so /usr/bin leads to a folder under /usr
    // without the disk being asked.
    if (executableFolder.dirName() == QLatin1String("bin"))
        folders.append(QDir::cleanPath(
                executableFolder.filePath(QStringLiteral("../" GLOSK_SAMPLE_FOLDER))));
    return folders;
}

QStringList dataFilePaths(const QString &executablePath, const QStringList &genericDataFolders)
{
    const QString name = QFileInfo(dataFilePath(executablePath)).fileName();
    QStringList paths;
    for (const QString &folder : dataFileFolders(executablePath, genericDataFolders))
        paths.append(QDir(folder).filePath(name));
    return paths;
}

// The names of the entries in a folder that are the name but for case, in byte order.
static QStringList namesButForCase(const QDir &folder, const QString &name)
{
    QStringList names;
    // Hidden and system entries are listed too, or a file with such a name would be passed over;
    // folders and other non-files that come along are dropped by the caller's isFile().
    const auto filter = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString &entry : folder.entryList(filter, QDir::NoSort)) {
        if (entry != name && entry.compare(name, Qt::CaseInsensitive) == 0)
            names.append(entry);
    }
    // The folder is listed unsorted, so sorting by the encoded bytes makes the choice among
    // several spellings the same on each run, whatever the locale.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return QFile::encodeName(a) < QFile::encodeName(b);
    });
    return names;
}

QString findDataFileIn(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(fileName)).isFile())
        return dir.filePath(fileName);
    for (const QString &name : namesButForCase(dir, fileName)) {
        if (QFileInfo(dir.filePath(name)).isFile())
            return dir.filePath(name);
    }
    return {};
}

QString findDataFile(const QString &fileName, const QStringList &folders)
{
    for (const QString &folder : folders) {
        const QString found = findDataFileIn(folder, fileName);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

QStringList namedLists(const QString &listsFile)
{
    QFile file(listsFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // Without a byte-order mark encodingForData() gives nothing, and UTF-8 is taken.
    const QString text = QStringDecoder(
            QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8))(bytes);
    const QDir folder = QFileInfo(listsFile).dir();
    QStringList lists;
    for (const QString &line : text.split(u'\n')) {
        // Trimming also removes the CR that a CR LF line end leaves after the split at LF.
        const QString path = QDir::fromNativeSeparators(line.trimmed());
        if (!path.isEmpty())
            lists.append(QDir::cleanPath(folder.filePath(path)));
    }
    return lists;
}

// A file reached by two paths, a link say, is the same list.
static bool holdsList(const QStringList &paths, const QString &path)
{
    // The canonical path is empty for a file that does not exist. Such a path is compared by its
    // text alone; otherwise two different missing lists would pass for one.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return std::any_of(paths.begin(), paths.end(), [&](const QString &listed) {
        return listed == path
               || (!canonical.isEmpty() && QFileInfo(listed).canonicalFilePath() == canonical);
    });
}

QStringList listPaths(const QString &executablePath, const QStringList &genericDataFolders,
                      const QStringList &namedLists)
{
    const QString name = QFileInfo(dataFilePath(executablePath)).fileName();
    const QStringList folders = dataFileFolders(executablePath, genericDataFolders);
    // The folder beside the executable, then the user's, then the system's, then the samples'.
    const qsizetype dataFolderCount = 1 + genericDataFolders.size();
    QStringList paths;
    // Takes the empty result of a failed search as well, and keeps the first of two paths to the
    // same file, so the order of the calls below decides where a list shows.
    const auto add = [&paths](const QString &path) {
        if (!path.isEmpty() && !holdsList(paths, path))
            paths.append(path);
    };
    add(findDataFileIn(folders[0], name));
    // With no generic folders, folders[1] is already a sample folder, hence the test.
    if (!genericDataFolders.isEmpty())
        add(findDataFileIn(folders[1], name));
    // Named lists are added even when missing, so a single one is enough to keep the sample out
    // below.
    std::for_each(namedLists.begin(), namedLists.end(), add);
    // With three generic folders dataFolderCount is 4: this loop takes folders 2 and 3, and the
    // samples start at 4. With one or none it does not run.
    for (qsizetype folder = 2; folder < dataFolderCount; ++folder)
        add(findDataFileIn(folders[folder], name));
    if (paths.isEmpty())
        add(findDataFile(name, folders.mid(dataFolderCount)));
    return paths;
}

// Qt (seen with 6.4) reads a last-write time of exactly 0, 1 January 1970 00:00 UTC, as no time
// at all.
static QDateTime lastWrittenAt(const QString &path)
{
    const QDateTime lastWritten = QFileInfo(path).lastModified();
    // A valid time is given in every case, since a null one is how the reports mark a missing
    // list.
    return lastWritten.isValid() ? lastWritten : QDateTime::fromSecsSinceEpoch(0);
}

DataFileEntry entryOf(const ReadOnlyFile &file)
{
    // An open file tells its own time; one that can't be opened is asked by path, and still counts
    // as present so that its read can raise the error.
    switch (file.state()) {
    case ReadOnlyFile::State::Open:
        return {true, file.lastWritten()};
    case ReadOnlyFile::State::CannotOpen:
        return {true, lastWrittenAt(file.path())};
    case ReadOnlyFile::State::NotAFile:
        break;
    }
    return {};
}

static QString shortDateFormat(const QLocale &locale)
{
    // The C locale gets a fixed numeric form, in which 5 March 2024 is 3/5/24.
    if (locale.language() == QLocale::C)
        return QStringLiteral("M/d/yy");
    return locale.dateFormat(QLocale::ShortFormat);
}

QString dataFileReport(const QDateTime &lastWritten, const QLocale &locale)
{
    return DataFile::tr("Datafile: ")
           + locale.toString(lastWritten.date(), shortDateFormat(locale));
}

QString whereTheListIs(const ListsFound &found)
{
    // The entry is that of the first list present, so past this branch none is there and each
    // remaining list is reported as missing.
    if (found.entry.present) {
        QStringList lines;
        for (const ListEntry &list : found.lists)
            lines.append(list.entry.present ? QDir::toNativeSeparators(list.path)
                                            : missingListReport(list).error);
        return lines.join(u'\n');
    }
    QStringList lines{
            DataFile::tr("No %1 in these folders:").arg(QFileInfo(found.path).fileName())};
    for (const QString &folder : found.folders)
        lines.append(QDir::toNativeSeparators(folder));
    for (const ListEntry &list : found.lists)
        lines.append(missingListReport(list).error);
    return lines.join(u'\n');
}

ListReport missingListReport(const ListEntry &list)
{
    // The null date and the non-empty error are what listsPanelReport() and anyListMissing() go
    // by.
    return {list.path,
            {},
            0,
            DataFile::tr("File %1 is missing").arg(QDir::toNativeSeparators(list.path))};
}

bool anyListMissing(const QList<ListReport> &lists)
{
    // A non-empty error also stands for a list that is there but whose read failed.
    return std::any_of(lists.begin(), lists.end(),
                       [](const ListReport &list) { return !list.error.isEmpty(); });
}

QString listsReport(const QList<ListReport> &lists, const QLocale &locale)
{
    QStringList lines;
    for (const ListReport &list : lists) {
        if (!list.error.isEmpty()) {
            lines.append(list.error);
            continue;
        }
        // All three values go into one arg() call: chained calls would replace a "%2" that happens
        // to be in the path.
        lines.append(DataFile::tr("%1 (rows: %2, %3)")
                             .arg(QDir::toNativeSeparators(list.path), locale.toString(list.rows),
                                  dataFileReport(list.lastWritten, locale)));
    }
    return lines.join(u'\n');
}

bool anyListMissing(const ListsFound &found)
{
    return std::any_of(found.lists.begin(), found.lists.end(),
                       [](const ListEntry &list) { return !list.entry.present; });
}

QString listsPanelReport(const QDateTime &lastWritten, bool listMissing, const QLocale &locale)
{
    const QString report = dataFileReport(lastWritten, locale);
    return listMissing ? DataFile::tr("%1, a list is missing").arg(report) : report;
}

QString listsPanelReport(const QList<ListReport> &lists, const QLocale &locale)
{
    // Missing lists have a null date and are passed over, so the date may be that of a later list.
    // When no list has a date, a null one is passed on and the report shows its label without a
    // date.
    const auto first = std::find_if(lists.begin(), lists.end(), [](const ListReport &list) {
        return list.lastWritten.isValid();
    });
    return listsPanelReport(first != lists.end() ? first->lastWritten : QDateTime(),
                            anyListMissing(lists), locale);
}
