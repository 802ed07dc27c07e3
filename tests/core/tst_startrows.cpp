/*
 * Checks which rows the grid starts with for a given state of the data file, and whether those
 * rows are the whole of it. Each data row gives the three inputs of startRowsFor and the answer it
 * must return, then the answer areAllRows must give for those rows.
 */
#include "core/startrows.h"

#include <QTest>

using AllLines = std::optional<qsizetype>;

class StartRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void choosesWhatTheGridShowsAtStart_data();
    void choosesWhatTheGridShowsAtStart();
};

void StartRowsTest::choosesWhatTheGridShowsAtStart_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("firstLinesRead");
    QTest::addColumn<AllLines>("allLinesRead");
    QTest::addColumn<StartRows>("rows");
    QTest::addColumn<bool>("allRows");

    // An empty optional means that no count is known, which differs from a count of 0.
    const AllLines notYet;
    const qsizetype limit = LinesFilledBeforeTheWindow;
    // Apart from `present`, the inputs are those of the empty list below, so only that flag tells
    // the two apart.
    QTest::newRow("missing") << false << true << AllLines(0) << StartRows::MissingFileLines << true;
    QTest::newRow("a short list, read")
            << true << true << AllLines(226) << StartRows::AllLines << true;
    QTest::newRow("an empty list, read")
            << true << true << AllLines(0) << StartRows::AllLines << true;
    // The limit is inclusive: one line more and the grid starts with the first lines only.
    QTest::newRow("read, at the limit")
            << true << true << AllLines(limit) << StartRows::AllLines << true;
    QTest::newRow("read, over the limit")
            << true << true << AllLines(limit + 1) << StartRows::FirstLines << false;
    QTest::newRow("not read yet, or failed after the first lines")
            << true << true << notYet << StartRows::FirstLines << false;
    QTest::newRow("cannot be read") << true << false << notYet << StartRows::EmptyRows << false;
}

void StartRowsTest::choosesWhatTheGridShowsAtStart()
{
    QFETCH(bool, present);
    QFETCH(bool, firstLinesRead);
    QFETCH(AllLines, allLinesRead);
    QFETCH(StartRows, rows);
    QFETCH(bool, allRows);
    QCOMPARE(startRowsFor(present, firstLinesRead, allLinesRead), rows);
    QCOMPARE(areAllRows(rows), allRows);
}

QTEST_GUILESS_MAIN(StartRowsTest)
#include "tst_startrows.moc"
