// The list as its file is now, read again once the file changes.

#include "core/currentlist.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The tests change files in a scratch folder and then ask a CurrentList for its cells; nothing but
// the files tells it of a change.
class CurrentListTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void followsItsFile();
    void hasNoRowsWithoutAReadableList_data();
    void hasNoRowsWithoutAReadableList();

private:
    void write(const QString &name, const QByteArray &bytes, const QDateTime &lastWritten);
    CurrentList list() const;

    // Replacing the pointer deletes the former folder with its files.
    std::unique_ptr<QTemporaryDir> m_folder;
};

// Qt Test runs this before each test function and each data row, so that no list is left over from
// the one before.
void CurrentListTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
}

// A check that fails here returns from this method only; the calling test runs on, already marked
// as failed.
void CurrentListTest::write(const QString &name, const QByteArray &bytes,
                            const QDateTime &lastWritten)
{
    QFile file(m_folder->filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    QVERIFY(file.setFileTime(lastWritten, QFileDevice::FileModificationTime));
}

// The executable itself is never made, its path only tells the folder to look in. A list is thus
// found as glosk.dat in the scratch folder or as data/glosk/glosk.dat below it.
CurrentList CurrentListTest::list() const
{
    DataFileReader::Settings settings;
    settings.executablePath = m_folder->filePath("glosk");
    settings.genericDataFolders = {m_folder->filePath("data")};
    settings.lineLimit = 3;
    return CurrentList(settings);
}

static QStringList acronymsOf(const CellTable &cells)
{
    QStringList acronyms;
    for (qsizetype row = 0; row < cells.count(); ++row)
        acronyms.append(cells.acronym(row));
    return acronyms;
}

// A new version of the list in the user's data folder, the same size but written later, is read
// again; so is a list beside the executable, whose rows come first, and the user's alone once that
// has gone.
void CurrentListTest::followsItsFile()
{
    // Fixed times, since two writes in quick succession could bear the same time by the clock.
    const QDateTime morning(QDate(2020, 1, 1), QTime(9, 0));
    QVERIFY(QDir(m_folder->path()).mkpath("data/glosk"));
    // The same object is asked throughout. It starts with an empty data folder, so a list that
    // appears later has to be noticed too.
    CurrentList current = list();
    QCOMPARE(current.cells().count(), 0);
    write("data/glosk/glosk.dat", "A;1\n", morning);
    QCOMPARE(acronymsOf(current.cells()), QStringList{"A"});
    write("data/glosk/glosk.dat", "B;2\n", morning.addSecs(60));
    QCOMPARE(acronymsOf(current.cells()), QStringList{"B"});
    write("glosk.dat", "C;3\n", morning);
    // The parentheses keep the comma within the braces from splitting the macro's arguments.
    QCOMPARE(acronymsOf(current.cells()), (QStringList{"C", "B"}));
    QVERIFY(QFile::remove(m_folder->filePath("glosk.dat")));
    QCOMPARE(acronymsOf(current.cells()), QStringList{"B"});
}

void CurrentListTest::hasNoRowsWithoutAReadableList_data()
{
    QTest::addColumn<QString>("entry");

    // This name matches no branch of the test, so nothing is written.
    QTest::newRow("missing") << "missing";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("over the line limit") << "long";
}

void CurrentListTest::hasNoRowsWithoutAReadableList()
{
    QFETCH(QString, entry);
    if (entry == "folder")
        QVERIFY(QDir(m_folder->path()).mkdir("glosk.dat"));
    else if (entry == "long")
        write("glosk.dat", "A;1\nB;2\nC;3\nD;4\n", QDateTime::currentDateTime());
    CurrentList current = list();
    QCOMPARE(current.cells().count(), 0);
    // Asked again, it has to give no rows once more after the failed first attempt.
    QCOMPARE(current.cells().count(), 0);
}

QTEST_GUILESS_MAIN(CurrentListTest)
#include "tst_currentlist.moc"
