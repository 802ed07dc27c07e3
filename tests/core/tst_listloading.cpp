// The loading of a list, with lists in memory: read at once, or held a step at a time on the
// reading thread, failing, stopped, or gone before its read ends.

#include "core/reading/listloading.h"
#include "hangguard.h"
#include "listreaders.h"
#include "numberedlines.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// What the loading told, in order.
class LoadingRecord : public QObject
{
public:
    explicit LoadingRecord(ListLoading &loading)
    {
        connect(&loading, &ListLoading::lookedUp, this,
                [this](const DataFileLookUp &found) { told << "looked up " + found.path; });
        connect(&loading, &ListLoading::firstRowsRead, this,
                [this](const CellTable &rows, bool areAll) {
                    told << u"first rows: %1%2"_s.arg(rows.count()).arg(areAll ? ", all" : "");
                });
        connect(&loading, &ListLoading::allRowsRead, this,
                [this](const CellTable &rows) { told << u"all rows: %1"_s.arg(rows.count()); });
        connect(&loading, &ListLoading::failed, this,
                [this](const QString &message) { told << "failed: " + message; });
    }

    QStringList told;
};

static const QStringList AllToldOfFiveRows{"looked up /lists/glosk.dat", "first rows: 2",
                                           "all rows: 5"};

class ListLoadingTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void tellsNothingBeforeTheWindowShows();
    void tellsEachResultAsItComes();
    void aShortListIsAllInItsFirstRows();
    void anErrorEndsTheLoading_data();
    void anErrorEndsTheLoading();
    void stopsWhateverTheReaderIsDoing_data();
    void stopsWhateverTheReaderIsDoing();
    void goesWithoutWaitingForTheReader();

private:
    std::unique_ptr<ListLoading> heldLoading()
    {
        return std::make_unique<ListLoading>(
                std::make_unique<HeldList>(m_control, numberedLines(5), 2));
    }

    std::shared_ptr<ListControl> m_control = std::make_shared<ListControl>();
};

// The reading threads end once their steps are let go.
void ListLoadingTest::cleanup()
{
    m_control->letGo(3);
    m_control = std::make_shared<ListControl>();
}

// The read goes on meanwhile: it is all there, and told, right after the window shows.
void ListLoadingTest::tellsNothingBeforeTheWindowShows()
{
    const auto loading = heldLoading();
    LoadingRecord record(*loading);
    m_control->letGo(3);
    QTRY_COMPARE_WITH_TIMEOUT(m_control->steps().size(), 3, HangGuardMilliseconds);
    QTest::qWait(20);
    QVERIFY(record.told.isEmpty());
    loading->windowShown();
    QVERIFY(record.told.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(record.told, AllToldOfFiveRows, HangGuardMilliseconds);
}

// On the reading thread, the steps held until the test lets each go.
void ListLoadingTest::tellsEachResultAsItComes()
{
    const auto loading = heldLoading();
    LoadingRecord record(*loading);
    loading->windowShown();
    for (qsizetype step = 1; step <= AllToldOfFiveRows.size(); ++step) {
        m_control->letGo();
        QTRY_COMPARE_WITH_TIMEOUT(record.told, AllToldOfFiveRows.first(step),
                                  HangGuardMilliseconds);
    }
    QCOMPARE(m_control->steps(), (QStringList{"look-up", "first lines", "all lines"}));
}

void ListLoadingTest::aShortListIsAllInItsFirstRows()
{
    ListLoading loading(std::make_unique<ListInMemory>("A;1\r\nB;2\r\n"));
    LoadingRecord record(loading);
    loading.windowShown();
    QTRY_COMPARE_WITH_TIMEOUT(record.told.size(), 2, HangGuardMilliseconds);
    QTest::qWait(20);
    QCOMPARE(record.told, (QStringList{"looked up /lists/glosk.dat", "first rows: 2, all"}));
}

void ListLoadingTest::anErrorEndsTheLoading_data()
{
    QTest::addColumn<QString>("failingStep");
    QTest::addColumn<QStringList>("told");

    QTest::newRow("looking up") << "look-up" << QStringList{"failed: Cannot read the look-up"};
    QTest::newRow("reading the first rows")
            << "first lines"
            << QStringList{"looked up /lists/glosk.dat", "failed: Cannot read the first lines"};
    QTest::newRow("reading all rows") << "all lines"
                                      << QStringList{"looked up /lists/glosk.dat", "first rows: 2",
                                                     "failed: Cannot read the all lines"};
}

void ListLoadingTest::anErrorEndsTheLoading()
{
    QFETCH(QString, failingStep);
    QFETCH(QStringList, told);
    m_control->failingStep = failingStep;
    m_control->letGo(3);
    const auto loading = heldLoading();
    LoadingRecord record(*loading);
    loading->windowShown();
    QTRY_COMPARE_WITH_TIMEOUT(record.told, told, HangGuardMilliseconds);
    QTest::qWait(20);
    QCOMPARE(record.told, told);
}

void ListLoadingTest::stopsWhateverTheReaderIsDoing_data()
{
    QTest::addColumn<int>("stepsBefore");

    QTest::newRow("looking up") << 0;
    QTest::newRow("reading the first rows") << 1;
    QTest::newRow("reading all rows") << 2;
}

// Nothing is told after the stop, and the step of all lines sees it.
void ListLoadingTest::stopsWhateverTheReaderIsDoing()
{
    QFETCH(int, stepsBefore);
    const auto loading = heldLoading();
    LoadingRecord record(*loading);
    loading->windowShown();
    m_control->letGo(stepsBefore);
    QTRY_COMPARE_WITH_TIMEOUT(record.told, AllToldOfFiveRows.first(stepsBefore),
                              HangGuardMilliseconds);
    loading->stop();
    m_control->letGo(3);
    QTRY_VERIFY_WITH_TIMEOUT(m_control->sawStop(), HangGuardMilliseconds);
    QTest::qWait(20);
    QCOMPARE(record.told, AllToldOfFiveRows.first(stepsBefore));
}

// The reader's steps end after the loading has gone, and tell nobody.
void ListLoadingTest::goesWithoutWaitingForTheReader()
{
    auto loading = heldLoading();
    loading->windowShown();
    m_control->letGo();
    QTRY_COMPARE_WITH_TIMEOUT(m_control->steps().size(), 1, HangGuardMilliseconds);
    loading.reset();
    m_control->letGo(2);
    QTRY_VERIFY_WITH_TIMEOUT(m_control->sawStop(), HangGuardMilliseconds);
    QTest::qWait(20);
}

QTEST_GUILESS_MAIN(ListLoadingTest)
#include "tst_listloading.moc"
