#pragma once

#include "system/datafolders.h"
#include "system/readonlyfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

// The translation context of what the reading of the data file tells the user.
class DataFile
{
    Q_DECLARE_TR_FUNCTIONS(DataFile)
};

// The executable's path with its extension, if it has one, replaced by ".dat".
QString dataFilePath(const QString &executablePath, QStringView delimiters = PathDelimiters);

// The folders the data file of an executable is looked for in: its own folder, then glosk/ in each
// of the generic data folders, in order, then sample/ beside the executable, where the portable
// archive has its sample list, and last, for an executable in a prefix's bin/, the prefix's own
// sample folder, where an install puts the sample. A sample lies in a folder of its own, where no
// list of a user's or an administrator's lies, so that an install never writes over one, and any
// list comes before it.
QStringList dataFileFolders(const QString &executablePath, const QStringList &genericDataFolders);

// The data files an executable's list is read from, the first found of them: the data file's
// name in each of the folders above, in their order.
QStringList dataFilePaths(const QString &executablePath, const QStringList &genericDataFolders);

// The lists named in the user's file of lists: one path a line, in the file's order, a path
// relative to the file's folder; blank lines are skipped. The file is UTF-8, or as its byte-order
// mark says (UTF-16, as Notepad may save it). None when there is no such file.
QStringList namedLists(const QString &listsFile);

// The lists an executable shows, one after another, in this order: the data file beside it, the
// user's own (in the user's data folder), the lists the user names (see namedLists()), whether
// they are there or not, then the administrator's (in each of the system's data folders); and,
// only when there is none of those, the first sample found. Each list once.
QStringList listPaths(const QString &executablePath, const QStringList &genericDataFolders,
                      const QStringList &namedLists);

// The regular file of the name in the folder, or a link to one: the exact name first, then the
// first in byte order of the names that differ only in case (GLOSK.DAT for glosk.dat); empty when
// the folder holds none. A folder, a pipe or a device of the name does not count.
QString findDataFileIn(const QString &folder, const QString &fileName);

// The first data file found in the folders, in their order; empty when none holds one.
QString findDataFile(const QString &fileName, const QStringList &folders);

// Whether an opened data file is there, and when it was last written. Only a regular file, or a
// link to one, counts: a folder, a pipe or a device named like the data file is no data file. A
// file that cannot be opened is there, and reading it raises the error.
struct DataFileEntry
{
    bool present = false;
    QDateTime lastWritten;
};

DataFileEntry entryOf(const ReadOnlyFile &file);

// A list found, whether it is there, and when it was last written.
struct ListEntry
{
    QString path;
    DataFileEntry entry;
};

// Where the data file is and whether it is there, with the time it was last written: the first of
// the lists that is there, or the one beside the executable when none is; the folders it was
// looked for in, in order; and every list, in the order they show (see listPaths()).
struct ListsFound
{
    QString path;
    DataFileEntry entry;
    QStringList folders;
    QList<ListEntry> lists;
};

// The lists' paths, a line each (or, for a list that is not there, that it is missing), or, when
// none is there, the folders looked in for one, a line each, and the named lists that are
// missing; with the system's delimiters.
QString whereTheListIs(const ListsFound &found);

// What the read of a list found came to: the rows it gave, or why it gave none (it is
// missing, or the error of its read).
struct ListReport
{
    QString path;
    QDateTime lastWritten;
    qsizetype rows = 0;
    QString error;
};

// The report of a list that is not there.
ListReport missingListReport(const ListEntry &list);

// Whether a list of the reports gave no rows for an error, or is missing; and whether a list found
// is not there.
bool anyListMissing(const QList<ListReport> &lists);
bool anyListMissing(const ListsFound &found);

// The status panel's report on the lists: the date the first list was last written (see
// dataFileReport()), and that a list is missing when one is.
QString listsPanelReport(const QDateTime &lastWritten, bool listMissing,
                         const QLocale &locale = QLocale::system());
// The same, from the lists' reports: the date of the first list that is there (a missing list
// has none).
QString listsPanelReport(const QList<ListReport> &lists, const QLocale &locale = QLocale::system());

// Each list on a line of its own, in order: its path, then its rows and date, or why it is
// missing.
QString listsReport(const QList<ListReport> &lists, const QLocale &locale = QLocale::system());

// "Datafile: " and the date the file was last written, in the locale's short date format.
QString dataFileReport(const QDateTime &lastWritten, const QLocale &locale = QLocale::system());
