#include "hangguard.h"
#include "widgets/rowsloading.h"
#include "widgets/stringgrid.h"
#include "widgets/stringgridmodel.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class RowsLoadingTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void commandsWaitForTheRowsInOrder();
    void commandsRunAtOnceWithNothingToCome();
    void allRowsComeAfterTheFirstPaint();
    void aLongListsRowsComeInStepsBeforeTheCommands();
    void noMoreRowsComeOnceTheWindowCloses();

private:
    StringGrid *m_grid = nullptr;
    RowsLoading *m_loading = nullptr;
    QStringList m_done;
};

void RowsLoadingTest::init()
{
    m_done.clear();
    m_grid = new StringGrid;
    m_loading = new RowsLoading(*m_grid, [this] { m_done.append("all rows"); });
}

void RowsLoadingTest::cleanup()
{
    delete m_grid;
}

void RowsLoadingTest::commandsWaitForTheRowsInOrder()
{
    m_loading->start();
    QVERIFY(m_grid->isBusy());
    m_loading->whenRowsIn([this] { m_done.append("first"); });
    m_loading->whenRowsIn([this] { m_done.append("second"); });
    QVERIFY(m_done.isEmpty());
    QSignalSpy rowsIn(m_loading, &RowsLoading::rowsIn);
    m_loading->allLinesRead();
    QVERIFY(rowsIn.wait(HangGuardMilliseconds));
    QCOMPARE(m_done, (QStringList{"all rows", "first", "second"}));
    QVERIFY(!m_grid->isBusy());
    QVERIFY(m_loading->areRowsIn());
    m_loading->whenRowsIn([this] { m_done.append("third"); });
    QCOMPARE(m_done.last(), "third");
}

// The first rows were all the rows: the grid is never busy and nothing is filled again.
void RowsLoadingTest::commandsRunAtOnceWithNothingToCome()
{
    m_loading->whenRowsIn([this] { m_done.append("command"); });
    QCOMPARE(m_done, QStringList{"command"});
    QSignalSpy rowsIn(m_loading, &RowsLoading::rowsIn);
    m_loading->allLinesRead();
    QVERIFY(rowsIn.wait(HangGuardMilliseconds));
    QCOMPARE(m_done, QStringList{"command"});
    QVERIFY(!m_grid->isBusy());
}

// Notes each paint of the watched widget.
class PaintNotes : public QObject
{
public:
    explicit PaintNotes(QStringList &notes) : m_notes(notes) { }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_notes.append("paint");
        return false;
    }

private:
    QStringList &m_notes;
};

// Lines read before a shown grid has painted wait for its first paint.
void RowsLoadingTest::allRowsComeAfterTheFirstPaint()
{
    PaintNotes paints(m_done);
    m_grid->viewport()->installEventFilter(&paints);
    m_loading->start();
    m_grid->show();
    m_loading->allLinesRead();
    QSignalSpy rowsIn(m_loading, &RowsLoading::rowsIn);
    QVERIFY(rowsIn.wait(HangGuardMilliseconds));
    QCOMPARE(m_done.mid(0, 2), (QStringList{"paint", "all rows"}));
}

// Between two steps of a very long list's rows the event loop runs (a close would act there); the
// grid stays busy and the commands wait until the last step.
void RowsLoadingTest::aLongListsRowsComeInStepsBeforeTheCommands()
{
    CellTable cells(LineList(QByteArray(StringGridModel::RowsAddedAtOnce * 2 + 1, '\n')));
    const int rowCount = int(cells.count());
    int rowsBetweenSteps = 0;
    delete m_loading;
    m_loading = new RowsLoading(*m_grid, [&] {
        m_grid->setCells(std::move(cells));
        QTimer::singleShot(0, [&] { rowsBetweenSteps = m_grid->rowCount(); });
    });
    m_loading->start();
    int rowsForTheCommand = 0;
    m_loading->whenRowsIn([&] { rowsForTheCommand = m_grid->rowCount(); });
    QSignalSpy rowsIn(m_loading, &RowsLoading::rowsIn);
    m_loading->allLinesRead();
    QVERIFY(rowsIn.wait(HangGuardMilliseconds));

    QVERIFY(rowsBetweenSteps > 0 && rowsBetweenSteps < rowCount);
    QCOMPARE(rowsForTheCommand, rowCount);
    QVERIFY(!m_grid->isBusy());
}

// The step of rows that was due when the window closed adds nothing.
void RowsLoadingTest::noMoreRowsComeOnceTheWindowCloses()
{
    bool closed = false;
    delete m_loading;
    m_loading = new RowsLoading(*m_grid, [&] {
        m_grid->setCells(
                CellTable(LineList(QByteArray(StringGridModel::RowsAddedAtOnce * 2, '\n'))));
        closed = m_grid->close();
    });
    m_loading->start();
    m_loading->allLinesRead();
    QTRY_VERIFY_WITH_TIMEOUT(closed, HangGuardMilliseconds);
    QVERIFY(!m_grid->isAddingRows());
    QCoreApplication::processEvents();
    QCOMPARE(m_grid->rowCount(), StringGridModel::RowsAddedAtOnce);
}

QTEST_MAIN(RowsLoadingTest)
#include "tst_rowsloading.moc"
