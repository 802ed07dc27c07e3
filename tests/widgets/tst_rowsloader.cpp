// The loading of a grid's rows, with lists in memory whose steps the test lets go one at a time
// on the loader's own reading thread.

#include "hangguard.h"
#include "listreaders.h"
#include "numberedlines.h"
#include "widgets/application.h"
#include "widgets/rowsloader.h"
#include "widgets/stringgrid.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using State = RowsLoader::State;
using namespace Qt::StringLiterals;

// Every test works on a fresh grid and ListControl made in init. loaderOf ties the two together,
// and letGo on the control decides how far the reader can get before the test looks at state().
class RowsLoaderTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsOnceTheWindowIsExposed();
    void takesItsStepsInTurn();
    void aShortListIsInWithItsFirstRows();
    void anErrorLeavesFiveEmptyRows_data();
    void anErrorLeavesFiveEmptyRows();
    void aLongListsRowsComeInStepsBeforeTheCommands();
    void stopsWhateverTheReaderIsDoing_data();
    void stopsWhateverTheReaderIsDoing();
    void goesWithoutWaitingForTheReader();
    void stopsWhenTheApplicationQuits();

private:
    // With the default of 2 first lines, a list of 5 needs all three steps (look-up, first lines,
    // all lines); a list of one line needs only two.
    RowsLoader *loaderOf(const QByteArray &text, qsizetype firstLineCount = 2);
    void showGrid();

    // Held by the test itself, so steps can still be let go after the grid and its loader have
    // gone.
    std::shared_ptr<ListControl> m_control;
    StringGrid *m_grid = nullptr;
    // What the commands given to whenRowsIn noted, in the order they ran.
    QStringList m_done;
    QStringList m_errorBoxes;
};

void RowsLoaderTest::init()
{
    m_control = std::make_shared<ListControl>();
    m_grid = new StringGrid;
    m_done.clear();
    m_errorBoxes.clear();
    // The text of an error is kept in a list instead of being shown, so a failing read leaves no
    // box open and the test can compare the exact words.
    setErrorBoxPresenter([this](const QString &, const QString &text) { m_errorBoxes << text; });
}

// The reading threads end once their steps are let go.
void RowsLoaderTest::cleanup()
{
    delete m_grid;
    // Three is the most steps a read takes, so the reader gets free whichever step the test left
    // it held in; a reader still held would make the wait below run out.
    m_control->letGo(3);
    QTRY_VERIFY_WITH_TIMEOUT(!isReadingThreadRunning(), HangGuardMilliseconds);
    setErrorBoxPresenter({});
}

// The tests don't delete the loader returned: it goes with the grid, so the pointer must not be
// used after m_grid is deleted.
RowsLoader *RowsLoaderTest::loaderOf(const QByteArray &text, qsizetype firstLineCount)
{
    return new RowsLoader(*m_grid, std::make_unique<HeldList>(m_control, text, firstLineCount));
}

void RowsLoaderTest::showGrid()
{
    m_grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_grid, HangGuardMilliseconds));
}

// Exposed, though the grid has painted nothing.
void RowsLoaderTest::startsOnceTheWindowIsExposed()
{
    RowsLoader *loader = loaderOf("A;1\r\n");
    // Both steps a one-line list needs are let go beforehand, so the only thing that can keep the
    // loader in Waiting is the window not being exposed.
    m_control->letGo(2);
    QCoreApplication::processEvents();
    QCOMPARE(loader->state(), State::Waiting);
    QVERIFY(m_grid->isBusy());

    // With updates off the viewport gets no paint, so reaching In shows that exposure alone starts
    // the reading.
    m_grid->viewport()->setUpdatesEnabled(false);
    showGrid();
    QTRY_COMPARE_WITH_TIMEOUT(loader->state(), State::In, HangGuardMilliseconds);
    QCOMPARE(m_grid->cell(0, 0), "A");
}

void RowsLoaderTest::takesItsStepsInTurn()
{
    RowsLoader *loader = loaderOf(numberedLines(5));
    QSignalSpy lookedUp(loader, &RowsLoader::lookedUp);
    QSignalSpy rowsIn(loader, &RowsLoader::rowsIn);
    // The row count is noted when the command runs: 5 shows that it waited for all rows, where 2
    // would mean it ran after the first ones.
    loader->whenRowsIn([this] { m_done << u"first, with %1 rows"_s.arg(m_grid->rowCount()); });
    loader->whenRowsIn([this] { m_done << "second"; });
    showGrid();
    QCOMPARE(loader->state(), State::LookingUp);

    // Each letGo() frees one step, so the state can be checked while the reader is held in the
    // next.
    m_control->letGo();
    QTRY_COMPARE_WITH_TIMEOUT(loader->state(), State::ReadingFirstRows, HangGuardMilliseconds);
    QCOMPARE(lookedUp.size(), 1);
    QCOMPARE(lookedUp[0][0].value<DataFileLookUp>().path, "/lists/glosk.dat");

    m_control->letGo();
    QTRY_COMPARE_WITH_TIMEOUT(loader->state(), State::ReadingAllRows, HangGuardMilliseconds);
    // Two rows are the first lines loaderOf asked for. They can be read already, but the grid
    // stays busy and no command has run.
    QCOMPARE(m_grid->rowCount(), 2);
    QCOMPARE(m_grid->cell(0, 1), "R1");
    QVERIFY(m_grid->isBusy());
    QVERIFY(m_done.isEmpty());

    m_control->letGo();
    QVERIFY(rowsIn.wait(HangGuardMilliseconds));
    QCOMPARE(loader->state(), State::In);
    QCOMPARE(m_grid->rowCount(), 5);
    QCOMPARE(m_grid->selectedRow(), 0);
    QVERIFY(!m_grid->isBusy());
    QCOMPARE(m_done, (QStringList{"first, with 5 rows", "second"}));
    QCOMPARE(m_control->steps(), (QStringList{"look-up", "first lines", "all lines"}));
    // Once the rows are in, a command runs inside whenRowsIn itself; no event loop turns before
    // the next line checks it.
    loader->whenRowsIn([this] { m_done << "third"; });
    QCOMPARE(m_done.last(), "third");
}

void RowsLoaderTest::aShortListIsInWithItsFirstRows()
{
    RowsLoader *loader = loaderOf("A;1\r\n");
    // One step more than needed is let go. The list ends within its first 2 lines, so "all lines"
    // must not turn up among the steps taken.
    m_control->letGo(3);
    showGrid();
    QTRY_COMPARE_WITH_TIMEOUT(loader->state(), State::In, HangGuardMilliseconds);
    QCOMPARE(m_grid->rowCount(), 1);
    QCOMPARE(m_control->steps(), (QStringList{"look-up", "first lines"}));
}

void RowsLoaderTest::anErrorLeavesFiveEmptyRows_data()
{
    QTest::addColumn<QString>("failingStep");

    QTest::newRow("look-up") << "look-up";
    QTest::newRow("first lines") << "first lines";
    QTest::newRow("all lines") << "all lines";
}

void RowsLoaderTest::anErrorLeavesFiveEmptyRows()
{
    QFETCH(QString, failingStep);
    m_control->failingStep = failingStep;
    RowsLoader *loader = loaderOf(numberedLines(5));
    // A command kept for the rows runs after a failure too, so what waits on the loading is not
    // left hanging.
    loader->whenRowsIn([this] { m_done << "command"; });
    QSignalSpy rowsIn(loader, &RowsLoader::rowsIn);
    m_control->letGo(3);
    showGrid();
    QVERIFY(rowsIn.wait(HangGuardMilliseconds));
    QCOMPARE(loader->state(), State::Failed);
    QCOMPARE(m_errorBoxes, QStringList{"Cannot read the " + failingStep + "."});
    // When "all lines" fails, the first 2 rows are already in the grid, so a count of 5 shows that
    // they were replaced. The last step noted is the failing one: the reader goes no further.
    QCOMPARE(m_grid->rowCount(), 5);
    QCOMPARE(m_grid->cell(1, 0), QString());
    QVERIFY(!m_grid->isBusy());
    QCOMPARE(m_done, QStringList{"command"});
    QCOMPARE(m_control->steps().last(), failingStep);
}

// Between two steps of a very long list's rows the event loop turns (a close would act there); the
// grid stays busy and the commands wait until the last step.
void RowsLoaderTest::aLongListsRowsComeInStepsBeforeTheCommands()
{
    // Two full steps and a third of a single row, so the event loop gets turns in between.
    const int rowCount = RowsLoader::RowsAddedAtOnce * 2 + 1;
    RowsLoader *loader = loaderOf(QByteArray(rowCount, '\n'));
    QList<int> rowsBetweenSteps;
    QTimer turns;
    // A timer of 0 ms fires whenever the event loop turns, which lets it sample the row count
    // between two steps.
    connect(&turns, &QTimer::timeout, this, [&] {
        if (loader->state() == State::AddingRows)
            rowsBetweenSteps << m_grid->rowCount();
    });
    turns.start(0);
    int rowsForTheCommand = 0;
    loader->whenRowsIn([&] { rowsForTheCommand = m_grid->rowCount(); });
    QSignalSpy rowsIn(loader, &RowsLoader::rowsIn);
    m_control->letGo(3);
    showGrid();
    QVERIFY(rowsIn.wait(HangGuardMilliseconds));

    QVERIFY(!rowsBetweenSteps.isEmpty());
    QVERIFY(rowsBetweenSteps.first() > 0 && rowsBetweenSteps.last() < rowCount);
    QCOMPARE(rowsForTheCommand, rowCount);
    QVERIFY(!m_grid->isBusy());
}

// Each step let go moves the loader one state on: with 0 it stays in LookingUp, with 2 in
// ReadingAllRows, and with 3 nothing holds it and it goes on to add rows.
void RowsLoaderTest::stopsWhateverTheReaderIsDoing_data()
{
    QTest::addColumn<int>("stepsLetGo");
    QTest::addColumn<State>("stoppedIn");

    QTest::newRow("looking up") << 0 << State::LookingUp;
    QTest::newRow("reading the first rows") << 1 << State::ReadingFirstRows;
    QTest::newRow("reading all rows") << 2 << State::ReadingAllRows;
    QTest::newRow("adding rows") << 3 << State::AddingRows;
}

// Once stopped, nothing more goes into the grid, the commands kept never run, and a read of all
// lines is told to stop. The steps the reader was held in are let go after the stop.
void RowsLoaderTest::stopsWhateverTheReaderIsDoing()
{
    QFETCH(int, stepsLetGo);
    QFETCH(State, stoppedIn);
    const int rowCount = RowsLoader::RowsAddedAtOnce * 4;
    RowsLoader *loader = loaderOf(QByteArray(rowCount, '\n'));
    loader->whenRowsIn([this] { m_done << "command"; });
    QTimer watch;
    // The stop comes from the event loop as soon as the wanted state is seen. AddingRows is held
    // by nothing, so the four steps' worth of rows give the timer time to catch it.
    connect(&watch, &QTimer::timeout, this, [&] {
        if (loader->state() == stoppedIn)
            loader->stop();
    });
    watch.start(0);
    m_control->letGo(stepsLetGo);
    showGrid();
    QTRY_COMPARE_WITH_TIMEOUT(loader->state(), State::Stopped, HangGuardMilliseconds);
    const int rowsAtTheStop = m_grid->rowCount();
    QVERIFY(rowsAtTheStop < rowCount);

    m_control->letGo(3);
    QTRY_VERIFY_WITH_TIMEOUT(!isReadingThreadRunning(), HangGuardMilliseconds);
    // Gives anything the ended thread left queued for this thread its chance to arrive before the
    // grid is compared.
    QCoreApplication::processEvents();
    QCOMPARE(loader->state(), State::Stopped);
    QCOMPARE(m_grid->rowCount(), rowsAtTheStop);
    QVERIFY(m_done.isEmpty());
    if (stoppedIn == State::ReadingAllRows)
        QVERIFY(m_control->sawStop());
}

// The loader goes while its reader is held in a step: it does not wait, and the step's result,
// once it comes, goes nowhere.
void RowsLoaderTest::goesWithoutWaitingForTheReader()
{
    loaderOf(numberedLines(5));
    showGrid();
    delete m_grid;
    // cleanup deletes m_grid, so it must point to a living grid again.
    m_grid = new StringGrid;
    // No step was let go, so a thread still running here shows that the deletion returned without
    // waiting for it.
    QVERIFY(isReadingThreadRunning());
    m_control->letGo(3);
    QTRY_VERIFY_WITH_TIMEOUT(!isReadingThreadRunning(), HangGuardMilliseconds);
    QCoreApplication::processEvents();
    QCOMPARE(m_control->steps(), QStringList{"look-up"});
}

void RowsLoaderTest::stopsWhenTheApplicationQuits()
{
    RowsLoader *loader = loaderOf(numberedLines(5));
    showGrid();
    // quit() does nothing before exec() runs, so it is queued to come on the loop's first turns,
    // while the reader is still held in its look-up.
    QTimer::singleShot(0, &QCoreApplication::quit);
    QCoreApplication::exec();
    QCOMPARE(loader->state(), State::Stopped);
}

// Written out because QTEST_MAIN would not create the Application these tests run under.
int main(int argc, char *argv[])
{
    Application app(argc, argv);
    RowsLoaderTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_rowsloader.moc"
