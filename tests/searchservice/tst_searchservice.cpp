// The search service as the desktop's search uses it: the rows a search is given, each row's
// cells, what Glosk is asked to show for a result chosen, and the service idle once nothing has
// asked for a while. Glosk is the test's own, on a session bus of the test's own.

#include "desktopasks.h"
#include "hangguard.h"
#include "searchcases.h"
#include "searchservice/searchservice.h"
#include "session/desktopapplication.h"
#include "session/sessionbuscheck.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

class SearchServiceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void findsTheRowsTheTextMatches_data();
    void findsTheRowsTheTextMatches();
    void findsRowsAndTheirCells();
    void answersManyRowsInTheOrderAsked();
    void asksGloskToShowTheChosenRow_data();
    void asksGloskToShowTheChosenRow();
    void asksGloskToSearch();
    void isIdleOnceNothingAsks();

private:
    DataFileReader::Settings listSettings() const;
    void writeList(const QByteArray &text);

    std::unique_ptr<QTemporaryDir> m_folder;
    DesktopApplication *m_glosk = nullptr;
};

void SearchServiceTest::initTestCase()
{
    SessionBusCheck bus;
    QVERIFY(bus.answers(std::chrono::steady_clock::now()
                        + std::chrono::milliseconds(HangGuardMilliseconds)));
    m_glosk = new DesktopApplication(bus, {}, this);
    QVERIFY(!m_glosk->handOver());
}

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
    SearchService service(listSettings());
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
    SearchService service(listSettings());
    const QList<AcronymMatch> found = service.find("nato");
    QCOMPARE(found, (QList<AcronymMatch>{{1, "NATO", "North Atlantic Treaty Organization", true}}));
    QCOMPARE(service.find("nato")[0].whole, true);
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
    SearchService service(listSettings());
    service.find("un");
    QList<qsizetype> rows(100'000, 0);
    rows[0] = 2;
    const QList<std::optional<AcronymMatch>> found = service.found(rows);
    QCOMPARE(found.size(), rows.size());
    QCOMPARE(found[0]->acronym, "UN");
    QCOMPARE(found.last()->acronym, "NASA");
}

// A result's id is the row's number in the list as the service read it; Glosk is given the row's
// cells too, as its own list may be another version. For an id the list has no row for, Glosk
// searches for the words the user typed, and without them (KRunner gives none) comes forward.
void SearchServiceTest::asksGloskToShowTheChosenRow_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("terms");
    QTest::addColumn<ChosenRow>("row");
    QTest::addColumn<QString>("searchText");

    QTest::newRow("a row") << "1"
                           << "nat" << ChosenRow{1, "NATO", "North Atlantic Treaty Organization"}
                           << QString();
    QTest::newRow("the first row, without words") << "0"
                                                  << ""
                                                  << ChosenRow{0, "NASA",
                                                               "National Aeronautics and Space "
                                                               "Administration"}
                                                  << QString();
    QTest::newRow("beyond the rows") << "3"
                                     << "nat" << ChosenRow{} << "nat";
    QTest::newRow("no row's number") << "x1"
                                     << "nat" << ChosenRow{} << "nat";
    QTest::newRow("no row, no words") << "-1"
                                      << "" << ChosenRow{} << QString();
}

void SearchServiceTest::asksGloskToShowTheChosenRow()
{
    QFETCH(QString, id);
    QFETCH(QString, terms);
    QFETCH(ChosenRow, row);
    QFETCH(QString, searchText);
    DesktopAsks asks(m_glosk);
    SearchService service(listSettings());
    service.showInGlosk(id, terms, 4242);
    const std::optional<DesktopAsks::Told> asked = asks.one();
    QVERIFY(asked);
    QCOMPARE(asked->action().time, 4242u);
    if (row.row >= 0) {
        QCOMPARE(asked->signal, "rowChosen");
        const auto chosen = asked->arguments[0].value<ChosenRow>();
        QCOMPARE((std::tuple(chosen.row, chosen.acronym, chosen.meaning)),
                 std::tuple(row.row, row.acronym, row.meaning));
    } else if (!searchText.isEmpty()) {
        QCOMPARE(asked->signal, "searchAsked");
        QCOMPARE(asked->arguments[0].toString(), searchText);
    } else {
        QCOMPARE(asked->signal, "activated");
    }
}

void SearchServiceTest::asksGloskToSearch()
{
    QSignalSpy searchAsked(m_glosk, &DesktopApplication::searchAsked);
    SearchService service(listSettings());
    service.searchInGlosk("na to", 99);
    QVERIFY(searchAsked.wait(HangGuardMilliseconds));
    QCOMPARE(searchAsked[0][0].toString(), "na to");
    QCOMPARE(searchAsked[0][1].value<UserAction>().time, 99u);
}

void SearchServiceTest::isIdleOnceNothingAsks()
{
    SearchService service(listSettings(), 50ms);
    QSignalSpy idle(&service, &SearchService::idle);
    service.find("na");
    QVERIFY(idle.wait(HangGuardMilliseconds));
}

QTEST_GUILESS_MAIN(SearchServiceTest)
#include "tst_searchservice.moc"
