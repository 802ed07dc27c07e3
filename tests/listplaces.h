#pragma once

// Which lists show, and in what order, for the places lists lie in, as a table that each front
// end's test goes through. Under a scratch root: bin/ holds the program (bin/glosk) with its
// sample (bin/sample/glosk.dat), home/ is the user's data folder, sys/ the system's (the
// administrator's), config/ the user's settings folder with the file of lists
// (config/glosk/lists), and team/ the lists the user names.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace ListPlaces {

inline QString executable(const QTemporaryDir &root)
{
    return root.filePath(QStringLiteral("bin/glosk"));
}

inline QStringList dataFolders(const QTemporaryDir &root)
{
    return {root.filePath(QStringLiteral("home")), root.filePath(QStringLiteral("sys"))};
}

inline QString configFolder(const QTemporaryDir &root)
{
    return root.filePath(QStringLiteral("config"));
}

inline QString listsFile(const QTemporaryDir &root)
{
    return configFolder(root) + QStringLiteral("/glosk/lists");
}

// Each list is "PATH:ACRONYM ACRONYM...", a row for each acronym, or "PATH/" for a folder of the
// list's name; each named list a path under the root, or a path as it is when it begins "..".
inline void make(const QTemporaryDir &root, const QStringList &lists, const QStringList &named)
{
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("bin"))));
    for (const QString &list : lists) {
        const qsizetype colon = list.indexOf(u':');
        const QString path = root.filePath(list.left(colon));
        if (list.endsWith(u'/')) {
            QVERIFY(QDir().mkpath(path));
            continue;
        }
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (const QString &acronym : list.mid(colon + 1).split(u' ', Qt::SkipEmptyParts))
            file.write((acronym + QStringLiteral(";meaning\r\n")).toUtf8());
    }
    if (named.isEmpty())
        return;
    QVERIFY(QDir().mkpath(QFileInfo(listsFile(root)).path()));
    QFile file(listsFile(root));
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (const QString &path : named)
        file.write((path.startsWith(QStringLiteral("..")) ? path : root.filePath(path)).toUtf8()
                   + "\n\n");
}

// The table's columns: the lists there and those named (see make()), the line limit of all the
// lists together (0 for the program's own), the acronyms shown in order, and the lists that a
// front end says it could not read, each a path under the root.
inline void addColumns()
{
    QTest::addColumn<QStringList>("lists");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<int>("lineLimit");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("missing");
}

inline void addRows()
{
    const QString own = QStringLiteral("home/glosk/glosk.dat:OWN");
    const QString organisations = QStringLiteral("sys/glosk/glosk.dat:ORG NATO");
    const QString sample = QStringLiteral("bin/sample/glosk.dat:SAMPLE");
    const QString team = QStringLiteral("team/acronyms.dat:TEAM");
    const QStringList none;
    QTest::newRow("one's own only") << QStringList{own} << none << 0 << QStringList{"OWN"} << none;
    QTest::newRow("the organisation's only")
            << QStringList{organisations} << none << 0 << QStringList{"ORG", "NATO"} << none;
    QTest::newRow("one's own, then the organisation's")
            << QStringList{organisations, own} << none << 0 << QStringList{"OWN", "ORG", "NATO"}
            << none;
    QTest::newRow("the one beside the program first")
            << QStringList{own, "bin/glosk.dat:BIN", organisations} << none << 0
            << QStringList{"BIN", "OWN", "ORG", "NATO"} << none;
    QTest::newRow("a named list after one's own")
            << QStringList{own, organisations, team} << QStringList{"team/acronyms.dat"} << 0
            << QStringList{"OWN", "TEAM", "ORG", "NATO"} << none;
    QTest::newRow("named lists in their order, a relative path from the file's folder")
            << QStringList{"team/a.dat:A", "team/b.dat:B"}
            << QStringList{"team/b.dat", "../../team/a.dat"} << 0 << QStringList{"B", "A"} << none;
    QTest::newRow("a named list missing")
            << QStringList{own, organisations} << QStringList{"team/gone.dat"} << 0
            << QStringList{"OWN", "ORG", "NATO"} << QStringList{"team/gone.dat"};
    QTest::newRow("a named folder")
            << QStringList{own, "team/folder.dat/"} << QStringList{"team/folder.dat"} << 0
            << QStringList{"OWN"} << QStringList{"team/folder.dat"};
    QTest::newRow("a named list over the limit")
            << QStringList{own, "team/long.dat:L1 L2 L3 L4", organisations}
            << QStringList{"team/long.dat"} << 4 << QStringList{"OWN", "ORG", "NATO"}
            << QStringList{"team/long.dat"};
    QTest::newRow("a list named twice, once")
            << QStringList{own} << QStringList{"home/glosk/glosk.dat"} << 0 << QStringList{"OWN"}
            << none;
    QTest::newRow("the sample when there is no other list")
            << QStringList{sample} << none << 0 << QStringList{"SAMPLE"} << none;
    QTest::newRow("no sample beside another list") << QStringList{sample, organisations} << none
                                                   << 0 << QStringList{"ORG", "NATO"} << none;
    QTest::newRow("no sample in place of a named list")
            << QStringList{sample} << QStringList{"team/gone.dat"} << 0 << QStringList{}
            << QStringList{"team/gone.dat"};
}

} // namespace ListPlaces
