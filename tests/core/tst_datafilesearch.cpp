/*
 * Checks which file is taken when several folders hold a list, and which lists a file of paths
 * names. For the search, dataFileFolders() puts the executable's folder, the data folders and the
 * samples in order, and findDataFile() goes through them until one has a fitting file. Real
 * entries under a scratch root test the two together; the order of the folders is then compared
 * alone, as plain paths. namedLists() is tested apart from them, with files written in three
 * encodings.
 */
#include "core/reading/datafilelookup.h"
#include "samefile.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

class DataFileSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void takesTheFirstDataFileFound_data();
    void takesTheFirstDataFileFound();
    void looksInThePrefixsSampleOnlyFromItsBin_data();
    void looksInThePrefixsSampleOnlyFromItsBin();
    void readsTheNamedLists_data();
    void readsTheNamedLists();
};

// mkfifo() gives 0 when it has made the pipe. The branch for other systems only has to compile, as
// the data row with a pipe exists on Unix alone.
static void makePipe(const QString &path)
{
#if defined(Q_OS_UNIX)
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#else
    QFAIL(qPrintable("no pipe can be made as " + path));
#endif
}

// Entries under a scratch root: a file, a folder ("/" at the end) or a pipe ("|" at the end).
static void makeEntries(const QTemporaryDir &root, const QStringList &entries)
{
    // Each entry is a copy, because the mark at its end is cut off; both marks are looked at
    // before that.
    for (QString entry : entries) {
        const bool folder = entry.endsWith(u'/');
        const bool pipe = entry.endsWith(u'|');
        if (folder || pipe)
            entry.chop(1);
        const QString path = root.filePath(entry);
        // The folders above a file or pipe are made on the way: "home/glosk/glosk.dat" needs no
        // entries for home and home/glosk.
        QVERIFY(QDir().mkpath(folder ? path : QFileInfo(path).path()));
        // The pipe is made but not opened, since opening one for writing waits until something
        // reads from it.
        if (pipe)
            makePipe(path);
        else if (!folder)
            QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    }
}

void DataFileSearchTest::takesTheFirstDataFileFound_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("found");

    // The executable is bin/glosk, installed in the root as its prefix; the user's data folder is
    // home, the system's sys1 and sys2; the portable archive's sample lies in bin/sample, the
    // prefix's sample, where an install puts it, in share/glosk/sample.
    QTest::newRow("beside the executable first")
            << QStringList{"bin/glosk.dat", "home/glosk/glosk.dat", "sys1/glosk/glosk.dat"}
            << "bin/glosk.dat";
    QTest::newRow("the user's before the system's")
            << QStringList{"home/glosk/glosk.dat", "sys1/glosk/glosk.dat"}
            << "home/glosk/glosk.dat";
    QTest::newRow("the system's in their order")
            << QStringList{"sys2/glosk/glosk.dat", "sys1/glosk/glosk.dat"}
            << "sys1/glosk/glosk.dat";
    QTest::newRow("the last system folder")
            << QStringList{"sys2/glosk/glosk.dat"} << "sys2/glosk/glosk.dat";
    // The sample comes after even the last system folder, although it lies nearer to the
    // executable.
    QTest::newRow("the sample after every data folder")
            << QStringList{"bin/sample/glosk.dat", "sys2/glosk/glosk.dat"}
            << "sys2/glosk/glosk.dat";
    QTest::newRow("the sample when there is no other")
            << QStringList{"bin/sample/glosk.dat"} << "bin/sample/glosk.dat";
    QTest::newRow("the prefix's sample after the portable sample")
            << QStringList{"share/glosk/sample/glosk.dat", "bin/sample/glosk.dat"}
            << "bin/sample/glosk.dat";
    QTest::newRow("the prefix's sample after the user's")
            << QStringList{"share/glosk/sample/glosk.dat", "home/glosk/glosk.dat"}
            << "home/glosk/glosk.dat";
    QTest::newRow("the prefix's sample when there is no other")
            << QStringList{"share/glosk/sample/glosk.dat"} << "share/glosk/sample/glosk.dat";
    // The executable's prefix gives its sample folder only. share/glosk itself is searched just
    // when share is one of the data folders passed in, and here these are home, sys1 and sys2.
    QTest::newRow("the prefix's own data folder only as a system folder")
            << QStringList{"share/glosk/glosk.dat"} << "";
    QTest::newRow("any case beside the executable")
            << QStringList{"bin/GLOSK.DAT", "home/glosk/glosk.dat"} << "bin/GLOSK.DAT";
    // The order of the folders goes before the spelling: a name in another case in an earlier
    // folder wins over the exact name in a later one.
    QTest::newRow("any case in the user's folder")
            << QStringList{"home/glosk/Glosk.Dat", "sys1/glosk/glosk.dat"}
            << "home/glosk/Glosk.Dat";
    QTest::newRow("a folder in the user's folder skipped")
            << QStringList{"home/glosk/glosk.dat/", "sys1/glosk/glosk.dat"}
            << "sys1/glosk/glosk.dat";
#if defined(Q_OS_UNIX)
    // Opening a pipe for reading would wait for a writer, so it must be passed over like a folder
    // and the search go on.
    QTest::newRow("a pipe in the user's folder skipped")
            << QStringList{"home/glosk/glosk.dat|", "sys2/glosk/glosk.dat"}
            << "sys2/glosk/glosk.dat";
#endif
    QTest::newRow("a folder beside the executable skipped")
            << QStringList{"bin/glosk.dat/", "home/glosk/glosk.dat"} << "home/glosk/glosk.dat";
    // The list is looked for in the glosk folder inside a data folder, not one level above it.
    QTest::newRow("not in the data folder itself")
            << QStringList{"home/glosk.dat", "sys1/glosk.dat"} << "";
    QTest::newRow("nothing anywhere") << QStringList{"bin/other.dat"} << "";
}

void DataFileSearchTest::takesTheFirstDataFileFound()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, found);
    QTemporaryDir root;
    // bin is made in each row, so that the executable's folder exists even if no entry lies in it.
    // The executable itself is not made; only its path is used.
    makeEntries(root, QStringList{"bin/"} + entries);
    const QStringList dataFolders{root.filePath("home"), root.filePath("sys1"),
                                  root.filePath("sys2")};
    const QString foundPath
            = findDataFile("glosk.dat", dataFileFolders(root.filePath("bin/glosk"), dataFolders));
    // Comparing files and not their paths allows for another spelling of the same path. When
    // nothing is to be found both paths are empty, and isSameFile() has to hold for that too.
    QVERIFY2(isSameFile(foundPath, found.isEmpty() ? QString() : root.filePath(found)),
             qPrintable(foundPath));
}

// The folders in their order, for an executable in a prefix's bin/ and elsewhere.
void DataFileSearchTest::looksInThePrefixsSampleOnlyFromItsBin_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QStringList>("folders");

    // The prefix is the folder above bin, /opt/glosk, which adds share/glosk/sample as the last
    // folder.
    QTest::newRow("installed") << "/opt/glosk/bin/glosk"
                               << QStringList{"/opt/glosk/bin", "/home/u/.local/share/glosk",
                                              "/usr/share/glosk", "/opt/glosk/bin/sample",
                                              "/opt/glosk/share/glosk/sample"};
    // The prefix's share is the user's data folder here. The list in it keeps its early place,
    // while the sample below it still comes last.
    QTest::newRow("installed in the user's own prefix")
            << "/home/u/.local/bin/glosk"
            << QStringList{"/home/u/.local/bin", "/home/u/.local/share/glosk", "/usr/share/glosk",
                           "/home/u/.local/bin/sample", "/home/u/.local/share/glosk/sample"};
    // The executable's folder is not called bin, so there is no prefix, and the list ends with the
    // sample beside the executable.
    QTest::newRow("a build or an unpacked archive")
            << "/home/u/glosk-1.1/glosk"
            << QStringList{"/home/u/glosk-1.1", "/home/u/.local/share/glosk", "/usr/share/glosk",
                           "/home/u/glosk-1.1/sample"};
}

void DataFileSearchTest::looksInThePrefixsSampleOnlyFromItsBin()
{
    QFETCH(QString, executable);
    QFETCH(QStringList, folders);
    QCOMPARE(dataFileFolders(executable, {"/home/u/.local/share", "/usr/share"}), folders);
}

// The file's text, with "%r" for a scratch root and "@" for the file's own folder, in its
// encoding: UTF-8, UTF-8 with a byte-order mark, or UTF-16 with one.
void DataFileSearchTest::readsTheNamedLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QStringList>("lists");

    QTest::newRow("absolute paths, in order") << "%r/b.dat\n%r/a.dat\n"
                                              << "UTF-8" << QStringList{"%r/b.dat", "%r/a.dat"};
    // Paths are taken from the folder of the file that names them, not from the current one. The
    // second line has no line end and still counts.
    QTest::newRow("relative to the file's folder")
            << "team.dat\n../x/y.dat"
            << "UTF-8" << QStringList{"@/team.dat", "@/../x/y.dat"};
    // Blanks on both sides of the path and the CR are cut off, and a line with nothing but a tab
    // names no list.
    QTest::newRow("blank lines and blanks around a path") << "\n  %r/a.dat \r\n\r\n\t\n"
                                                          << "UTF-8" << QStringList{"%r/a.dat"};
    // The mark must not become part of the first path, and the accented letter shows that the text
    // is read as UTF-8.
    QTest::newRow("a UTF-8 mark") << "%r/caf\u00e9.dat\r\n"
                                  << "UTF-8 marked" << QStringList{"%r/caf\u00e9.dat"};
    QTest::newRow("UTF-16 with its mark") << "%r/a\r\n"
                                          << "UTF-16" << QStringList{"%r/a"};
    QTest::newRow("empty") << ""
                           << "UTF-8" << QStringList{};
}

void DataFileSearchTest::readsTheNamedLists()
{
    QFETCH(QString, text);
    QFETCH(QString, encoding);
    QFETCH(QStringList, lists);
    QTemporaryDir root;
    const QString folder = root.filePath("config/glosk");
    QVERIFY(QDir().mkpath(folder));
    // Takes its path as a copy, since replace() changes the string. The text written and the lists
    // expected both go through it, so they get the same root.
    const auto placed
            = [&](QString path) { return path.replace("%r", root.path()).replace("@", folder); };
    QFile listsFile(folder + "/lists");
    QVERIFY(listsFile.open(QIODevice::WriteOnly));
    if (encoding == "UTF-16")
        listsFile.write(QStringEncoder(QStringConverter::Utf16LE,
                                       QStringConverter::Flag::WriteBom)(placed(text)));
    else
        listsFile.write((encoding == "UTF-8 marked" ? "\xEF\xBB\xBF" : "") + placed(text).toUtf8());
    // Closing writes out what is still buffered; without it, namedLists() could find the file
    // empty.
    listsFile.close();
    // The expected paths are cleaned as the result is: "@/../x/y.dat" becomes config/x/y.dat under
    // the root.
    for (QString &list : lists)
        list = QDir::cleanPath(placed(list));
    QCOMPARE(namedLists(folder + "/lists"), lists);
    // A file that does not exist names no lists, just like an empty one.
    QCOMPARE(namedLists(root.filePath("none")), QStringList());
}

QTEST_GUILESS_MAIN(DataFileSearchTest)
#include "tst_datafilesearch.moc"
