// The search service as the desktop's search uses it: the rows a search is given, each row's
// cells, the program started, and the service idle once nothing has asked for a while.

#include "hangguard.h"
#include "searchcases.h"
#include "searchservice/searchservice.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

class SearchServiceTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void findsTheRowsTheTextMatches_data();
    void findsTheRowsTheTextMatches();
    void findsRowsAndTheirCells();
    void answersManyRowsInTheOrderAsked();
    void startsTheProgram();
    void isIdleOnceNothingAsks();

private:
    DataFileReader::Settings listSettings() const;
    void writeList(const QByteArray &text);

    std::unique_ptr<QTemporaryDir> m_folder;
};

void SearchServiceTest::init()
{
    // Runs before each test function and each data row. Assigning the new folder deletes the one
    // before it with its files, so no list or script carries over.
    m_folder = std::make_unique<QTemporaryDir>();
    writeList("NASA;National Aeronautics and Space Administration\r\n"
              "NATO;North Atlantic Treaty Organization\r\n"
              "UN;United Nations\r\n");
}

void SearchServiceTest::writeList(const QByteArray &text)
{
    // Opening for writing empties the file first, so a second call replaces the three rows from
    // init rather than adding to them. The file is flushed and closed as it leaves scope, before a
    // service reads it.
    QFile list(m_folder->filePath("glosk.dat"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    QCOMPARE(list.write(text), text.size());
}

void SearchServiceTest::findsTheRowsTheTextMatches_data()
{
    SearchCases::addCases();
}

void SearchServiceTest::findsTheRowsTheTextMatches()
{
    QFETCH(QString, text);
    QFETCH(SearchCases::Rows, desktopRows);
    writeList(SearchCases::list());
    SearchService service(listSettings(), QString());
    SearchCases::Rows found;
    for (const AcronymMatch &match : service.find(text))
        found.append(match.row);
    QCOMPARE(found, desktopRows);
}

DataFileReader::Settings SearchServiceTest::listSettings() const
{
    DataFileReader::Settings settings;
    // No file named glosk is made: the path only tells the reader which folder to look in, and the
    // list lies there.
    settings.executablePath = m_folder->filePath("glosk");
    return settings;
}

void SearchServiceTest::findsRowsAndTheirCells()
{
    SearchService service(listSettings(), QString());
    const QList<AcronymMatch> found = service.find("nat");
    // The text nat begins NATO but not NASA, and rows count from 0, so row 1 is the one match.
    QCOMPARE(found, (QList<AcronymMatch>{{1, "NATO", "North Atlantic Treaty Organization"}}));
    QCOMPARE(service.find("nato")[0].whole, true);
    // The list has rows 0 to 2, so 3 and -1 name none. They still get an empty answer in their
    // places, which keeps answers and rows asked in step.
    const QList<std::optional<AcronymMatch>> rows = service.found({1, 2, 3, -1});
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[0], (AcronymMatch{1, "NATO", "North Atlantic Treaty Organization", true}));
    QCOMPARE(rows[1], (AcronymMatch{2, "UN", "United Nations"}));
    QCOMPARE(rows[2], std::nullopt);
    QCOMPARE(rows[3], std::nullopt);
}

// As GNOME Shell may ask: rows the last search found and others, many of them.
void SearchServiceTest::answersManyRowsInTheOrderAsked()
{
    SearchService service(listSettings(), QString());
    service.find("un");
    // Row 2 once, then row 0 asked for 99,999 times: repeats must each get their own answer.
    QList<qsizetype> rows(100'000, 0);
    rows[0] = 2;
    const QList<std::optional<AcronymMatch>> found = service.found(rows);
    QCOMPARE(found.size(), rows.size());
    QCOMPARE(found[0]->acronym, "UN");
    QCOMPARE(found.last()->acronym, "NASA");
}

// The program is started on its own, without arguments: here a script that notes that it ran.
void SearchServiceTest::startsTheProgram()
{
    const QString ran = m_folder->filePath("ran");
    const QString program = m_folder->filePath("program");
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script writes its argument count to a .part file and renames it, so that the file the
    // test waits for appears only with its content in it.
    script.write("#!/bin/sh\necho \"$#\" >" + QFile::encodeName(ran) + ".part && mv "
                 + QFile::encodeName(ran) + ".part " + QFile::encodeName(ran) + "\n");
    // The script must be complete on disk before it starts, and a system may refuse to run a file
    // still open for writing.
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    SearchService service(listSettings(), program);
    QVERIFY(service.startProgram());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ran), HangGuardMilliseconds);
    QFile arguments(ran);
    QVERIFY(arguments.open(QIODevice::ReadOnly));
    QCOMPARE(arguments.readAll().trimmed(), "0");
}

void SearchServiceTest::isIdleOnceNothingAsks()
{
    // The short idle time of 50 ms keeps the test quick.
    SearchService service(listSettings(), QString(), 50ms);
    QSignalSpy idle(&service, &SearchService::idle);
    service.find("na");
    QVERIFY(idle.wait(HangGuardMilliseconds));
}

QTEST_GUILESS_MAIN(SearchServiceTest)
#include "tst_searchservice.moc"
