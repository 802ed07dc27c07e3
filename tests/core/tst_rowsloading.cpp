// The loading of a list's rows on its own, with lists in memory: run at once on the test's thread,
// never run, held a step at a time on the reading thread, or not run at all because the runner
// fails.

#include "core/rowsloading.h"
#include "hangguard.h"
#include "listreaders.h"
#include "numberedlines.h"

#include <QSignalSpy>
#include <QTest>

#include <system_error>

using State = RowsLoading::State;
using namespace Qt::StringLiterals;

// Runs the steps at once, on the calling thread: their results wait in the event queue.
static void runAtOnce(std::function<void()> steps)
{
    steps();
}

static void runNever(std::function<void()>) { }

// What the loading told, in order: its signals, and the rows it gave with them.
class LoadingRecord : public QObject
{
public:
    explicit LoadingRecord(RowsLoading &loading)
    {
        connect(&loading, &RowsLoading::lookedUp, this,
                [this](const DataFileLookUp &found) { told << "looked up " + found.path; });
        connect(&loading, &RowsLoading::firstRowsRead, this, [this, &loading](bool areAll) {
            told << u"first rows: %1%2"_s.arg(loading.takeRows().count())
                            .arg(areAll ? ", all" : "");
        });
        connect(&loading, &RowsLoading::allRowsRead, this,
                [this, &loading] { told << u"all rows: %1"_s.arg(loading.takeRows().count()); });
        connect(&loading, &RowsLoading::failed, this,
                [this](const QString &message) { told << "failed: " + message; });
        connect(&loading, &RowsLoading::rowsIn, this, [this] { told << "rows in"; });
        connect(&loading, &RowsLoading::stopped, this, [this] { told << "stopped"; });
    }

    QStringList told;
};

class RowsLoadingTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void waitsToBeStarted();
    void takesItsStepsInTurn();
    void aShortListIsInWithItsFirstRows();
    void theRowsAreInOnceTheyShow();
    void anErrorFailsTheLoading_data();
    void anErrorFailsTheLoading();
    void aRunnerThatCannotRunFailsTheLoading_data();
    void aRunnerThatCannotRunFailsTheLoading();
    void aRunnerThatNeverRunsStopsAllTheSame();
    void aResultOnItsWayWhenStoppedGoesNowhere_data();
    void aResultOnItsWayWhenStoppedGoesNowhere();
    void stopsWhateverTheReaderIsDoing_data();
    void stopsWhateverTheReaderIsDoing();
    void goesWithoutWaitingForTheReader();

private:
    std::shared_ptr<ListControl> m_control = std::make_shared<ListControl>();
};

// The reading threads end once their steps are let go.
void RowsLoadingTest::cleanup()
{
    m_control->letGo(3);
    QTRY_VERIFY_WITH_TIMEOUT(!isReadingThreadRunning(), HangGuardMilliseconds);
    m_control = std::make_shared<ListControl>();
}

void RowsLoadingTest::waitsToBeStarted()
{
    bool ran = false;
    RowsLoading loading(std::make_unique<ListInMemory>("A;1\r\n"),
                        [&](std::function<void()>) { ran = true; });
    QCoreApplication::processEvents();
    QCOMPARE(loading.state(), State::Waiting);
    QVERIFY(!ran);
    loading.start();
    QVERIFY(ran);
    QCOMPARE(loading.state(), State::LookingUp);
}

// On the reading thread, the steps held until the test lets each go.
void RowsLoadingTest::takesItsStepsInTurn()
{
    RowsLoading loading(std::make_unique<HeldList>(m_control, numberedLines(5), 2));
    LoadingRecord record(loading);
    QStringList done;
    loading.whenRowsIn([&] { done << "first"; });
    loading.whenRowsIn([&] { done << "second"; });
    loading.start();

    m_control->letGo();
    QTRY_COMPARE_WITH_TIMEOUT(loading.state(), State::ReadingFirstRows, HangGuardMilliseconds);
    QCOMPARE(record.told, QStringList{"looked up /lists/glosk.dat"});

    m_control->letGo();
    QTRY_COMPARE_WITH_TIMEOUT(loading.state(), State::ReadingAllRows, HangGuardMilliseconds);
    QCOMPARE(record.told.last(), "first rows: 2");
    QVERIFY(done.isEmpty());

    m_control->letGo();
    QTRY_COMPARE_WITH_TIMEOUT(loading.state(), State::ShowingAllRows, HangGuardMilliseconds);
    QCOMPARE(record.told.last(), "all rows: 5");
    QVERIFY(done.isEmpty());
    QCOMPARE(m_control->steps(), (QStringList{"look-up", "first lines", "all lines"}));
}

void RowsLoadingTest::aShortListIsInWithItsFirstRows()
{
    RowsLoading loading(std::make_unique<ListInMemory>("A;1\r\nB;2\r\n"), runAtOnce);
    LoadingRecord record(loading);
    loading.start();
    QTRY_COMPARE_WITH_TIMEOUT(loading.state(), State::In, HangGuardMilliseconds);
    QCOMPARE(record.told,
             (QStringList{"looked up /lists/glosk.dat", "first rows: 2, all", "rows in"}));
}

// The commands kept run in turn once the rows show, before the rows are said to be in; a command
// given after that runs at once.
void RowsLoadingTest::theRowsAreInOnceTheyShow()
{
    RowsLoading loading(std::make_unique<ListInMemory>(numberedLines(5), 2), runAtOnce);
    LoadingRecord record(loading);
    loading.whenRowsIn([&] { record.told << "first command"; });
    loading.whenRowsIn([&] { record.told << "second command"; });
    loading.start();
    QTRY_COMPARE_WITH_TIMEOUT(loading.state(), State::ShowingAllRows, HangGuardMilliseconds);
    QCOMPARE(record.told.last(), "all rows: 5");

    loading.allRowsShown();
    QCOMPARE(loading.state(), State::In);
    QCOMPARE(record.told.mid(3), (QStringList{"first command", "second command", "rows in"}));
    loading.whenRowsIn([&] { record.told << "third command"; });
    QCOMPARE(record.told.last(), "third command");
}

void RowsLoadingTest::anErrorFailsTheLoading_data()
{
    QTest::addColumn<QString>("failingStep");
    QTest::addColumn<QStringList>("told");

    QTest::newRow("look-up") << "look-up"
                             << QStringList{"failed: Cannot read the look-up", "command",
                                            "rows in"};
    QTest::newRow("first lines") << "first lines"
                                 << QStringList{"looked up /lists/glosk.dat",
                                                "failed: Cannot read the first lines", "command",
                                                "rows in"};
    QTest::newRow("all lines") << "all lines"
                               << QStringList{"looked up /lists/glosk.dat", "first rows: 2",
                                              "failed: Cannot read the all lines", "command",
                                              "rows in"};
}

void RowsLoadingTest::anErrorFailsTheLoading()
{
    QFETCH(QString, failingStep);
    QFETCH(QStringList, told);
    m_control->failingStep = failingStep;
    m_control->letGo(3);
    RowsLoading loading(std::make_unique<HeldList>(m_control, numberedLines(5), 2), runAtOnce);
    LoadingRecord record(loading);
    loading.whenRowsIn([&] { record.told << "command"; });
    loading.start();
    QTRY_COMPARE_WITH_TIMEOUT(record.told.size(), told.size(), HangGuardMilliseconds);
    QCOMPARE(record.told, told);
    QCOMPARE(loading.state(), State::Failed);
    QCOMPARE(loading.takeRows().count(), 0);
}

void RowsLoadingTest::aRunnerThatCannotRunFailsTheLoading_data()
{
    QTest::addColumn<std::function<void()>>("raise");
    QTest::addColumn<QString>("message");

    QTest::newRow("no thread to be had") << std::function<void()>([] {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                "Cannot start a thread");
    }) << "Cannot start a thread: Resource temporarily unavailable";
    QTest::newRow("not a standard error")
            << std::function<void()>([] { throw 42; }) << "Unknown error";
}

// The commands kept run, so nothing waits for rows that never come.
void RowsLoadingTest::aRunnerThatCannotRunFailsTheLoading()
{
    QFETCH(std::function<void()>, raise);
    QFETCH(QString, message);
    RowsLoading loading(std::make_unique<ListInMemory>("A;1\r\n"),
                        [&](std::function<void()>) { raise(); });
    LoadingRecord record(loading);
    loading.whenRowsIn([&] { record.told << "command"; });
    loading.start();
    QCOMPARE(loading.state(), State::Failed);
    QCOMPARE(record.told, (QStringList{"failed: " + message, "command", "rows in"}));
}

void RowsLoadingTest::aRunnerThatNeverRunsStopsAllTheSame()
{
    RowsLoading loading(std::make_unique<ListInMemory>("A;1\r\n"), runNever);
    LoadingRecord record(loading);
    loading.whenRowsIn([&] { record.told << "command"; });
    loading.start();
    QCoreApplication::processEvents();
    QCOMPARE(loading.state(), State::LookingUp);
    loading.stop();
    QCOMPARE(loading.state(), State::Stopped);
    loading.whenRowsIn([&] { record.told << "command after the stop"; });
    QCOMPARE(record.told, QStringList{"stopped"});
}

void RowsLoadingTest::aResultOnItsWayWhenStoppedGoesNowhere_data()
{
    QTest::addColumn<QString>("stopOn");
    QTest::addColumn<QStringList>("told");

    QTest::newRow("the look-up") << "looked up"
                                 << QStringList{"looked up /lists/glosk.dat", "stopped"};
    QTest::newRow("the first rows")
            << "first rows"
            << QStringList{"looked up /lists/glosk.dat", "first rows: 2", "stopped"};
    QTest::newRow("all rows") << "all rows"
                              << QStringList{"looked up /lists/glosk.dat", "first rows: 2",
                                             "all rows: 5", "stopped"};
}

// The steps run at once, so every result is on its way before the first is taken; the loading
// stops as it takes the one named. Rows that show after the stop bring no rows in either.
void RowsLoadingTest::aResultOnItsWayWhenStoppedGoesNowhere()
{
    QFETCH(QString, stopOn);
    QFETCH(QStringList, told);
    RowsLoading loading(std::make_unique<ListInMemory>(numberedLines(5), 2), runAtOnce);
    LoadingRecord record(loading);
    const auto stopOnThat = [&] {
        if (record.told.last().startsWith(stopOn))
            loading.stop();
    };
    connect(&loading, &RowsLoading::lookedUp, &record, stopOnThat);
    connect(&loading, &RowsLoading::firstRowsRead, &record, stopOnThat);
    connect(&loading, &RowsLoading::allRowsRead, &record, stopOnThat);
    loading.whenRowsIn([&] { record.told << "command"; });
    loading.start();
    QTRY_COMPARE_WITH_TIMEOUT(loading.state(), State::Stopped, HangGuardMilliseconds);
    QCoreApplication::processEvents();
    loading.allRowsShown();
    QCOMPARE(record.told, told);
    QCOMPARE(loading.state(), State::Stopped);
}

void RowsLoadingTest::stopsWhateverTheReaderIsDoing_data()
{
    QTest::addColumn<int>("stepsLetGo");
    QTest::addColumn<State>("stoppedIn");

    QTest::newRow("looking up") << 0 << State::LookingUp;
    QTest::newRow("reading the first rows") << 1 << State::ReadingFirstRows;
    QTest::newRow("reading all rows") << 2 << State::ReadingAllRows;
    QTest::newRow("showing all rows") << 3 << State::ShowingAllRows;
}

// On the reading thread. Once stopped, nothing more comes, the commands kept never run, and a read
// of all lines is told to stop. The steps the reader was held in are let go after the stop.
void RowsLoadingTest::stopsWhateverTheReaderIsDoing()
{
    QFETCH(int, stepsLetGo);
    QFETCH(State, stoppedIn);
    RowsLoading loading(std::make_unique<HeldList>(m_control, numberedLines(5), 2));
    LoadingRecord record(loading);
    loading.whenRowsIn([&] { record.told << "command"; });
    m_control->letGo(stepsLetGo);
    loading.start();
    QTRY_COMPARE_WITH_TIMEOUT(loading.state(), stoppedIn, HangGuardMilliseconds);
    loading.stop();
    const QStringList toldAtTheStop = record.told;
    QCOMPARE(toldAtTheStop.last(), "stopped");

    m_control->letGo(3);
    QTRY_VERIFY_WITH_TIMEOUT(!isReadingThreadRunning(), HangGuardMilliseconds);
    QCoreApplication::processEvents();
    loading.allRowsShown();
    QCOMPARE(loading.state(), State::Stopped);
    QCOMPARE(record.told, toldAtTheStop);
    if (stoppedIn == State::ReadingAllRows)
        QVERIFY(m_control->sawStop());
}

// The loading goes while its reader is held in a step: it does not wait, and the step's result,
// once it comes, goes nowhere.
void RowsLoadingTest::goesWithoutWaitingForTheReader()
{
    auto loading = std::make_unique<RowsLoading>(
            std::make_unique<HeldList>(m_control, numberedLines(5), 2));
    loading->start();
    loading.reset();
    QVERIFY(isReadingThreadRunning());
    m_control->letGo(3);
    QTRY_VERIFY_WITH_TIMEOUT(!isReadingThreadRunning(), HangGuardMilliseconds);
    QCoreApplication::processEvents();
    QCOMPARE(m_control->steps(), QStringList{"look-up"});
}

QTEST_GUILESS_MAIN(RowsLoadingTest)
#include "tst_rowsloading.moc"
