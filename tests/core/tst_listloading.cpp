// The loading of a list, with lists in memory: read at once, or held a step at a time on the
// reading thread, failing, stopped, or gone before its read ends.

#include "core/reading/datafilebytes.h"
#include "core/reading/listloading.h"
#include "hangguard.h"
#include "listreaders.h"
#include "numberedlines.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <functional>
#include <thread>

using namespace Qt::StringLiterals;

// What the loading told, in order.
class LoadingRecord : public QObject
{
public:
    explicit LoadingRecord(ListLoading &loading)
    {
        connect(&loading, &ListLoading::listsFound, this,
                [this](const ListsFound &found) { told << "lists found " + found.path; });
        connect(&loading, &ListLoading::firstRowsRead, this,
                [this](const CellTable &rows, bool areAll) {
                    told << u"first rows: %1%2"_s.arg(rows.count()).arg(areAll ? ", all" : "");
                });
        connect(&loading, &ListLoading::linesCounted, this,
                [this](qsizetype count) { told << u"lines counted: %1"_s.arg(count); });
        connect(&loading, &ListLoading::allRowsRead, this,
                [this](const CellTable &rows) { told << u"all rows: %1"_s.arg(rows.count()); });
        connect(&loading, &ListLoading::failed, this,
                [this](const QString &message) { told << "failed: " + message; });
    }

    QStringList told;
};

// The list that `read` gives once it holds `count` items or more: a wait that sees other items
// than those expected ends there, and the comparison after it says what it saw.
static QStringList onceItHolds(qsizetype count, const std::function<QStringList()> &read)
{
    static_cast<void>(
            QTest::qWaitFor([&] { return read().size() >= count; }, HangGuardMilliseconds));
    return read();
}

static const QStringList AllSteps{"lists", "first lines", "all lines"};
static const QStringList AllToldOfFiveRows{"lists found /lists/glosk.dat", "first rows: 2",
                                           "lines counted: 5", "all rows: 5"};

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
    void dropsWhatIsOnItsWayAtTheStop();
    void failsWhenTheWindowHasNoMemoryForTheRows();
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

// The lists found and the first rows are read meanwhile, and told right after the window shows; the
// whole list is read only then.
void ListLoadingTest::tellsNothingBeforeTheWindowShows()
{
    const auto loading = heldLoading();
    LoadingRecord record(*loading);
    m_control->letGo(3);
    // Waits for the first two steps or more, so that a third one taken fails at once.
    QTRY_VERIFY_WITH_TIMEOUT(m_control->steps().size() >= 2, HangGuardMilliseconds);
    QTest::qWait(20);
    QCOMPARE(m_control->steps(), AllSteps.first(2));
    QVERIFY(record.told.isEmpty());
    loading->windowShown();
    QVERIFY(record.told.isEmpty());
    QCOMPARE(onceItHolds(AllToldOfFiveRows.size(), [&] { return record.told; }), AllToldOfFiveRows);
}

// On the reading thread, the steps held until the test lets each go: the lists found are emitted
// with the first rows, which a window shows at once, and the count of the lines before all rows.
void ListLoadingTest::tellsEachResultAsItComes()
{
    const auto loading = heldLoading();
    LoadingRecord record(*loading);
    loading->windowShown();
    m_control->letGo();
    QTRY_COMPARE_WITH_TIMEOUT(m_control->waitingStep(), "first lines", HangGuardMilliseconds);
    QTest::qWait(20);
    QCOMPARE(record.told, QStringList{});
    for (const qsizetype toldOnce : {2, 4}) {
        m_control->letGo();
        QCOMPARE(onceItHolds(toldOnce, [&] { return record.told; }),
                 AllToldOfFiveRows.first(toldOnce));
    }
    QCOMPARE(m_control->steps(), AllSteps);
}

void ListLoadingTest::aShortListIsAllInItsFirstRows()
{
    ListLoading loading(std::make_unique<ListInMemory>("A;1\r\nB;2\r\n"));
    LoadingRecord record(loading);
    loading.windowShown();
    QTRY_COMPARE_WITH_TIMEOUT(record.told.size(), 2, HangGuardMilliseconds);
    QTest::qWait(20);
    QCOMPARE(record.told, (QStringList{"lists found /lists/glosk.dat", "first rows: 2, all"}));
}

void ListLoadingTest::anErrorEndsTheLoading_data()
{
    QTest::addColumn<QString>("failingStep");
    QTest::addColumn<QStringList>("told");

    QTest::newRow("finding the lists") << "lists" << QStringList{"failed: Cannot read the lists"};
    QTest::newRow("reading the first rows")
            << "first lines"
            << QStringList{"lists found /lists/glosk.dat", "failed: Cannot read the first lines"};
    QTest::newRow("reading all rows")
            << "all lines"
            << QStringList{"lists found /lists/glosk.dat", "first rows: 2",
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
    QCOMPARE(onceItHolds(told.size(), [&] { return record.told; }), told);
    QTest::qWait(20);
    QCOMPARE(record.told, told);
}

void ListLoadingTest::stopsWhateverTheReaderIsDoing_data()
{
    QTest::addColumn<int>("stepsBefore");
    QTest::addColumn<QStringList>("stepsTaken");
    QTest::addColumn<int>("toldBefore");

    const QStringList firstSteps = AllSteps.first(2);
    QTest::newRow("finding the lists") << 0 << firstSteps << 0;
    QTest::newRow("reading the first rows") << 1 << firstSteps << 0;
    QTest::newRow("reading all rows") << 2 << AllSteps << 2;
}

// Nothing is told after the stop; the whole list is not read once stopped, and a read of it under
// way sees the stop.
void ListLoadingTest::stopsWhateverTheReaderIsDoing()
{
    QFETCH(int, stepsBefore);
    QFETCH(QStringList, stepsTaken);
    QFETCH(int, toldBefore);
    const auto loading = heldLoading();
    LoadingRecord record(*loading);
    loading->windowShown();
    m_control->letGo(stepsBefore);
    QTRY_COMPARE_WITH_TIMEOUT(m_control->waitingStep(), AllSteps[stepsBefore],
                              HangGuardMilliseconds);
    QCOMPARE(onceItHolds(toldBefore, [&] { return record.told; }),
             AllToldOfFiveRows.first(toldBefore));
    loading->stop();
    m_control->letGo(3);
    QCOMPARE(onceItHolds(stepsTaken.size(), [&] { return m_control->steps(); }), stepsTaken);
    QTest::qWait(20);
    QCOMPARE(m_control->steps(), stepsTaken);
    QCOMPARE(m_control->sawStop(), stepsTaken.size() == 3);
    QCOMPARE(record.told, AllToldOfFiveRows.first(toldBefore));
}

// A result that the reading thread has handed over, and the window's thread has not taken yet when
// the loading stops, is not told: the lists found and the first rows are handed over before all
// lines are read, and the wait for that step takes no events, so they are still on their way at the
// stop.
void ListLoadingTest::dropsWhatIsOnItsWayAtTheStop()
{
    const auto loading = heldLoading();
    LoadingRecord record(*loading);
    loading->windowShown();
    QCoreApplication::processEvents();
    m_control->letGo(2);
    const QDeadlineTimer hangGuard(HangGuardMilliseconds);
    while (m_control->waitingStep() != "all lines" && !hangGuard.hasExpired())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    QCOMPARE(m_control->waitingStep(), "all lines");
    loading->stop();
    QTest::qWait(20);
    QCOMPARE(record.told, QStringList{});
}

// Rows the window has no memory for end the loading as its own failure: told once the caller has
// returned (the grid, which the error box would otherwise open inside of), and nothing of the
// read's after it.
void ListLoadingTest::failsWhenTheWindowHasNoMemoryForTheRows()
{
    const auto loading = heldLoading();
    LoadingRecord record(*loading);
    loading->windowShown();
    m_control->letGo(2);
    QCOMPARE(onceItHolds(2, [&] { return record.told; }), AllToldOfFiveRows.first(2));
    loading->ranOutOfMemory();
    QCOMPARE(record.told, AllToldOfFiveRows.first(2));
    m_control->letGo();
    const QStringList told = AllToldOfFiveRows.first(2)
                             << "failed: " + notEnoughMemory("/lists/glosk.dat").message();
    QCOMPARE(onceItHolds(told.size(), [&] { return record.told; }), told);
    QTRY_VERIFY_WITH_TIMEOUT(m_control->sawStop(), HangGuardMilliseconds);
    QTest::qWait(20);
    QCOMPARE(record.told, told);
}

// The reader's steps end after the loading has gone, and tell nobody: a read of the whole list
// under way sees the stop.
void ListLoadingTest::goesWithoutWaitingForTheReader()
{
    auto loading = heldLoading();
    loading->windowShown();
    m_control->letGo(2);
    QTRY_COMPARE_WITH_TIMEOUT(m_control->waitingStep(), "all lines", HangGuardMilliseconds);
    loading.reset();
    m_control->letGo();
    QTRY_VERIFY_WITH_TIMEOUT(m_control->sawStop(), HangGuardMilliseconds);
}

QTEST_GUILESS_MAIN(ListLoadingTest)
#include "tst_listloading.moc"
