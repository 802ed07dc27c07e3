#include "hangguard.h"
#include "widgets/rowsloading.h"
#include "widgets/stringgrid.h"

#include <QSignalSpy>
#include <QTest>

class RowsLoadingTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void commandsWaitForTheRowsInOrder();
    void commandsRunAtOnceWithNothingToCome();
    void allRowsComeAfterTheFirstPaint();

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

QTEST_MAIN(RowsLoadingTest)
#include "tst_rowsloading.moc"
