#include "core/datafile.h"
#include "core/datafilereading.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class DataFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void aRegularFileIsPresent_data();
    void aRegularFileIsPresent();
    void otherEntriesAreMissing_data();
    void otherEntriesAreMissing();
    void readsEveryByte();
    void readsTheFileBesideTheExecutableOnAThread();
    void reportsTheDateInTheLocalesFormat_data();
    void reportsTheDateInTheLocalesFormat();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);

    std::unique_ptr<QTemporaryDir> m_folder;
};

void DataFileTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
}

QString DataFileTest::writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(m_folder->filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

void DataFileTest::aRegularFileIsPresent_data()
{
    QTest::addColumn<QDateTime>("lastWritten");

    QTest::newRow("2000") << QDateTime(QDate(2000, 3, 14), QTime(12, 0));
    QTest::newRow("the epoch") << QDateTime::fromSecsSinceEpoch(0);
    QTest::newRow("1979") << QDateTime(QDate(1979, 12, 31), QTime(23, 0));
    QTest::newRow("2200") << QDateTime(QDate(2200, 1, 1), QTime(0, 0));
}

void DataFileTest::aRegularFileIsPresent()
{
    QFETCH(QDateTime, lastWritten);
    QFile file(writeFile("glosk.dat", "A;1"));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(lastWritten, QFileDevice::FileModificationTime));
    file.close();

    const DataFileEntry entry = lookUpDataFile(file.fileName());
    QVERIFY(entry.present);
    QCOMPARE(entry.lastWritten, lastWritten);

    const QString link = m_folder->filePath("link.dat");
    QVERIFY(QFile::link(file.fileName(), link));
    QVERIFY(lookUpDataFile(link).present);
}

void DataFileTest::otherEntriesAreMissing_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("nothing") << "nothing";
    QTest::newRow("folder") << "folder";
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("link to a device") << "device";
    QTest::newRow("dangling link") << "dangling";
    QTest::newRow("link loop") << "loop";
}

void DataFileTest::otherEntriesAreMissing()
{
    QFETCH(QString, kind);
    const QString path = m_folder->filePath("glosk.dat");
    if (kind == "folder")
        QVERIFY(QDir().mkdir(path));
    else if (kind == "pipe")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "device")
        QVERIFY(QFile::link("/dev/zero", path));
    else if (kind == "dangling")
        QVERIFY(QFile::link(m_folder->filePath("gone"), path));
    else if (kind == "loop")
        QVERIFY(QFile::link(path, path));

    QVERIFY(!lookUpDataFile(path).present);
}

void DataFileTest::readsEveryByte()
{
    const QByteArray bytes("A;1\r\n\0\xFF\r\n", 9);
    const ByteBlock read = readDataFile(writeFile("glosk.dat", bytes));
    QCOMPARE(QByteArrayView(read.data(), qsizetype(read.size())), bytes);
}

void DataFileTest::readsTheFileBesideTheExecutableOnAThread()
{
    const QString executable = m_folder->filePath("glosk");
    const QString missing = m_folder->filePath("glosk.dat");
    DataFileContents contents = startReadingDataFileOf(executable, {}, 2).get();
    QCOMPARE(contents.path, missing);
    QVERIFY(!contents.entry.present);
    QVERIFY(!contents.readError);

    const QString capitals = writeFile("GLOSK.DAT", "A;1\r\nB;2\r\nC;3\r\n");
    contents = startReadingDataFileOf(executable, {}, 2).get();
    QCOMPARE(contents.path, capitals);
    QVERIFY(contents.entry.present);
    QVERIFY(!contents.readError);
    QCOMPARE(contents.lines.count(), 2);
    QVERIFY(!contents.lines.holdsAllLines());
}

void DataFileTest::reportsTheDateInTheLocalesFormat_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("report");

    QTest::newRow("en_US") << "en_US"
                           << "Datafile: 3/14/00";
    QTest::newRow("no format: C") << "C"
                                  << "Datafile: 3/14/00";
    QTest::newRow("nl_NL") << "nl_NL"
                           << "Datafile: 14-03-2000";
    QTest::newRow("de_DE") << "de_DE"
                           << "Datafile: 14.03.00";
}

void DataFileTest::reportsTheDateInTheLocalesFormat()
{
    QFETCH(QString, locale);
    QFETCH(QString, report);
    const QDateTime lastWritten(QDate(2000, 3, 14), QTime(23, 59));
    QCOMPARE(dataFileReport(lastWritten, QLocale(locale)), report);
}

QTEST_GUILESS_MAIN(DataFileTest)
#include "tst_datafile.moc"
