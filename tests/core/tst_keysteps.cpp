/*
 * Checks how a pressed key moves the selection in a list of rows. rowStepFor turns the key into a
 * step, or into nothing for a key that doesn't move the selection; steppedRow then works out the
 * new row from the step, the selected row and the two row counts. keptFromSearchBox takes the same
 * step and tells whether the key is kept from the search box.
 */
#include "core/keysteps.h"

#include <QTest>

class KeyStepsTest : public QObject
{
    Q_OBJECT

private slots:
    void stepsWithinTheRows_data();
    void stepsWithinTheRows();
    void takesOnlyTheFourKeys_data();
    void takesOnlyTheFourKeys();
};

void KeyStepsTest::stepsWithinTheRows_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("visibleRows");
    QTest::addColumn<int>("stepped");

    // 14 rows fully visible: a page is 13 rows.
    QTest::newRow("Down") << int(Qt::Key_Down) << 5 << 100 << 14 << 6;
    QTest::newRow("Up") << int(Qt::Key_Up) << 5 << 100 << 14 << 4;
    QTest::newRow("Up on the first row") << int(Qt::Key_Up) << 0 << 100 << 14 << 0;
    QTest::newRow("Down on the last row") << int(Qt::Key_Down) << 99 << 100 << 14 << 99;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 20 << 100 << 14 << 33;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 40 << 100 << 14 << 27;
    // 90 + 13 would be 103, so the step ends on the last row, 99.
    QTest::newRow("Page Down near the end") << int(Qt::Key_PageDown) << 90 << 100 << 14 << 99;
    QTest::newRow("Page Up near the top") << int(Qt::Key_PageUp) << 10 << 100 << 14 << 0;
    // A page is one row less than the visible ones, here 1 - 1 = 0, so the selection stays on row
    // 5.
    QTest::newRow("Page Down, one row visible") << int(Qt::Key_PageDown) << 5 << 100 << 1 << 5;
    QTest::newRow("a single row") << int(Qt::Key_PageDown) << 0 << 1 << 14 << 0;
}

void KeyStepsTest::stepsWithinTheRows()
{
    QFETCH(int, key);
    QFETCH(int, selected);
    QFETCH(int, rowCount);
    QFETCH(int, visibleRows);
    QFETCH(int, stepped);
    const std::optional<RowStep> step = rowStepFor(key);
    // A failed QVERIFY leaves the test function, so the step is not dereferenced below when it is
    // empty.
    QVERIFY(step);
    QCOMPARE(steppedRow(*step, selected, rowCount, visibleRows), stepped);
}

void KeyStepsTest::takesOnlyTheFourKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("steps");
    QTest::addColumn<bool>("keptFromTheBox");

    QTest::newRow("Up") << int(Qt::Key_Up) << true << true;
    QTest::newRow("Down") << int(Qt::Key_Down) << true << true;
    // The page keys move the selection, yet are not kept from the box as Up and Down are.
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << true << false;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << true << false;
    QTest::newRow("Left") << int(Qt::Key_Left) << false << false;
    QTest::newRow("Home") << int(Qt::Key_Home) << false << false;
    QTest::newRow("Enter") << int(Qt::Key_Return) << false << false;
    QTest::newRow("A") << int(Qt::Key_A) << false << false;
}

void KeyStepsTest::takesOnlyTheFourKeys()
{
    QFETCH(int, key);
    QFETCH(bool, steps);
    QFETCH(bool, keptFromTheBox);
    const std::optional<RowStep> step = rowStepFor(key);
    QCOMPARE(step.has_value(), steps);
    // For a key without a step the && ends at the empty optional, which is then not dereferenced,
    // and gives false.
    QCOMPARE(step && keptFromSearchBox(*step), keptFromTheBox);
}

QTEST_GUILESS_MAIN(KeyStepsTest)
#include "tst_keysteps.moc"
