/*
 * Checks two steps on the way to a data file: making its path out of the executable's, and finding
 * its name in a folder whatever the case of its letters. The first works on text alone, with the
 * delimiters passed in, so that Windows paths are tried on other systems too. The second makes
 * real files and folders in a temporary folder for each data row and compares the path that
 * findDataFileIn() gives back.
 */
#include "core/reading/datafilelookup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class DataFilePathTest : public QObject
{
    Q_OBJECT

private slots:
    void replacesTheExtension_data();
    void replacesTheExtension();
    void findsTheNameInAnotherCase_data();
    void findsTheNameInAnotherCase();
};

void DataFilePathTest::replacesTheExtension_data()
{
    // Each character of this string ends a folder's part of the path: "/" alone, or the backslash,
    // the colon and the slash for Windows.
    QTest::addColumn<QString>("delimiters");
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("dataFile");

    QTest::newRow("no extension") << "/"
                                  << "/opt/glosk/glosk"
                                  << "/opt/glosk/glosk.dat";
    QTest::newRow("extension") << "/"
                               << "/opt/glosk/glosk.bin"
                               << "/opt/glosk/glosk.dat";
    QTest::newRow("last dot counts") << "/"
                                     << "/opt/a.b.c"
                                     << "/opt/a.b.dat";
    // The dot comes before the last delimiter and so belongs to the folder. The name has no
    // extension, and .dat is added instead of replacing "d/glosk".
    QTest::newRow("dot in a folder") << "/"
                                     << "/opt/glosk.d/glosk"
                                     << "/opt/glosk.d/glosk.dat";
    // The leading dot counts as the start of an extension, so nothing of the name is left before
    // .dat.
    QTest::newRow("hidden file") << "/"
                                 << "/opt/.glosk"
                                 << "/opt/.dat";
    QTest::newRow("bare name") << "/"
                               << "glosk"
                               << "glosk.dat";
    QTest::newRow("windows") << "\\:/"
                             << "C:\\Program Files\\GLOSK.EXE"
                             << "C:\\Program Files\\GLOSK.dat";
    QTest::newRow("windows, dot in folder") << "\\:/"
                                            << "C:\\v1.1\\glosk"
                                            << "C:\\v1.1\\glosk.dat";
    QTest::newRow("windows, drive only") << "\\:/"
                                         << "C:glosk"
                                         << "C:glosk.dat";
    // The colon ends the drive's part as a slash ends a folder, so the dot before it is not an
    // extension's.
    QTest::newRow("windows, dot before drive") << "\\:/"
                                               << "a.b:glosk"
                                               << "a.b:glosk.dat";
    QTest::newRow("windows, Qt's slashes") << "\\:/"
                                           << "C:/v1.1/glosk.exe"
                                           << "C:/v1.1/glosk.dat";
}

void DataFilePathTest::replacesTheExtension()
{
    QFETCH(QString, delimiters);
    QFETCH(QString, executable);
    QFETCH(QString, dataFile);
    QCOMPARE(dataFilePath(executable, delimiters), dataFile);
}

void DataFilePathTest::findsTheNameInAnotherCase_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("found");

    QTest::newRow("exact name") << QStringList{"glosk.dat", "GLOSK.DAT"} << "glosk.dat";
    QTest::newRow("capitals") << QStringList{"GLOSK.DAT"} << "GLOSK.DAT";
    // Capitals come before small letters in byte order, so GLOSK.DAT precedes Glosk.dat at the
    // second letter. The files are made in the opposite order, so that the order of making them
    // does not give the answer.
    QTest::newRow("first in byte order")
            << QStringList{"glosk.DAT", "Glosk.dat", "GLOSK.DAT"} << "GLOSK.DAT";
    // A slash at the end asks for a folder. A folder with the exact name does not end the search;
    // a file in another case is still taken.
    QTest::newRow("exact name a folder") << QStringList{"glosk.dat/", "GLOSK.DAT"} << "GLOSK.DAT";
    QTest::newRow("capitals a folder") << QStringList{"GLOSK.DAT/", "Glosk.dat"} << "Glosk.dat";
    QTest::newRow("only folders") << QStringList{"glosk.dat/", "GLOSK.DAT/"} << "";
    QTest::newRow("none") << QStringList{"other.dat", "glosk.dat.bak"} << "";
}

void DataFilePathTest::findsTheNameInAnotherCase()
{
#if defined(Q_OS_WIN)
    QSKIP("Windows' file systems find a name in any case themselves");
#endif
    QFETCH(QStringList, entries);
    QFETCH(QString, found);
    QTemporaryDir folder;
    for (const QString &entry : entries) {
        // Files are made empty, as the name and the kind of entry decide here, not the contents.
        if (entry.endsWith(u'/'))
            QVERIFY(QDir(folder.path()).mkdir(entry));
        else
            QVERIFY(QFile(folder.filePath(entry)).open(QIODevice::WriteOnly));
    }
    // An empty name stands for nothing found; joined to the folder, it would give the folder's own
    // path instead of an empty one.
    QCOMPARE(findDataFileIn(folder.path(), "glosk.dat"),
             found.isEmpty() ? QString() : folder.filePath(found));
}

QTEST_GUILESS_MAIN(DataFilePathTest)
#include "tst_datafilepath.moc"
