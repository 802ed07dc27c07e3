/*
 * Checks the order in which a search visits the rows of a list, and the bytes it looks for.
 * findNextRow hands ranges of rows to a function that returns the matching row or -1; it starts
 * after the selected row and wraps around to the top. searchKey turns the typed text into bytes of
 * the cells' encoding, or into nothing when no cell could begin with it.
 */
#include "core/search.h"
#include "core/searchorder.h"

#include <QTest>

using Rows = QList<int>;
using Key = std::optional<QByteArray>;

class SearchOrderTest : public QObject
{
    Q_OBJECT

private slots:
    void triesTheRowsAfterTheSelectedOneWrapping_data();
    void triesTheRowsAfterTheSelectedOneWrapping();
    void selectsTheFirstMatchTried_data();
    void selectsTheFirstMatchTried();
    void searchesWithTheTextInTheCellsEncoding_data();
    void searchesWithTheTextInTheCellsEncoding();
};

void SearchOrderTest::triesTheRowsAfterTheSelectedOneWrapping_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<Rows>("tried");

    QTest::newRow("first row selected") << 0 << 4 << Rows{1, 2, 3};
    // Rows 3 and 4 up to the end, then 0 and 1 from the top; the selected row 2 is left out.
    QTest::newRow("middle row selected") << 2 << 5 << Rows{3, 4, 0, 1};
    QTest::newRow("last row selected") << 3 << 4 << Rows{0, 1, 2};
    QTest::newRow("two rows") << 1 << 2 << Rows{0};
    QTest::newRow("one row: nothing tried") << 0 << 1 << Rows{};
    // With -1 the row after the selected one is 0, so one pass from the top covers the list.
    QTest::newRow("none selected: every row") << -1 << 3 << Rows{0, 1, 2};
}

void SearchOrderTest::triesTheRowsAfterTheSelectedOneWrapping()
{
    QFETCH(int, selected);
    QFETCH(int, rowCount);
    QFETCH(Rows, tried);
    Rows calls;
    // The end of a range is not part of it. Noting the rows rather than the calls leaves open how
    // they are divided into ranges.
    const std::optional<int> found = findNextRow(selected, rowCount, [&](int from, int to) {
        for (int row = from; row < to; ++row)
            calls.append(row);
        // Finding nothing makes the search go on, so its full order is recorded.
        return -1;
    });
    QCOMPARE(calls, tried);
    QVERIFY(!found);
}

void SearchOrderTest::selectsTheFirstMatchTried_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<Rows>("matching");
    QTest::addColumn<int>("found");

    // Rows NASA, NATO, NAB, UN searched for NA.
    const Rows na{0, 1, 2};
    QTest::newRow("from NASA") << 0 << na << 1;
    QTest::newRow("from NATO") << 1 << na << 2;
    // After row 2 comes row 3, UN, which doesn't match; the search then wraps and finds row 0.
    QTest::newRow("from NAB, past UN and around") << 2 << na << 0;
    QTest::newRow("from UN, around") << 3 << na << 0;
    // The selected row is not tried again, so its own match doesn't count as a find.
    QTest::newRow("the selected row is the only match") << 1 << Rows{1} << -1;
    QTest::newRow("no match") << 0 << Rows{} << -1;
}

void SearchOrderTest::selectsTheFirstMatchTried()
{
    QFETCH(int, selected);
    QFETCH(Rows, matching);
    QFETCH(int, found);
    const std::optional<int> row = findNextRow(selected, 4, [&](int from, int to) {
        for (int row = from; row < to; ++row) {
            if (matching.contains(row))
                return row;
        }
        return -1;
    });
    // No row found is an empty optional; it becomes -1 to compare with the table.
    QCOMPARE(row.value_or(-1), found);
}

// No acronym can begin with a text that holds a line's separator or end, or a character the cells'
// encoding has no bytes for: the search finds nothing.
void SearchOrderTest::searchesWithTheTextInTheCellsEncoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<Key>("key");

    using E = TextEncoding;
    QTest::newRow("letters") << "NA" << E::Utf8 << Key("NA");
    // A blank at the end is part of the key and is not trimmed.
    QTest::newRow("a blank") << "NA " << E::Windows1252 << Key("NA ");
    QTest::newRow("accented, UTF-8") << "\u00C9T\u00C9" << E::Utf8 << Key("\xC3\x89T\xC3\x89");
    // The same letter that takes two bytes in UTF-8 is the single byte 0xC9 here: the key must
    // follow the encoding for its bytes to match the cells'.
    QTest::newRow("accented, Windows-1252") << "\u00C9" << E::Windows1252 << Key("\xC9");
    // An empty optional, which is not the same as a key of no bytes.
    QTest::newRow("outside Windows-1252") << "\u03A9" << E::Windows1252 << Key();
    QTest::newRow("a separator") << "NA;B" << E::Utf8 << Key();
    QTest::newRow("a CR") << "NA\rB" << E::Utf8 << Key();
    QTest::newRow("an LF") << "NA\nB" << E::Windows1252 << Key();
}

void SearchOrderTest::searchesWithTheTextInTheCellsEncoding()
{
    QFETCH(QString, text);
    QFETCH(TextEncoding, encoding);
    QFETCH(Key, key);
    QCOMPARE(searchKey(text, encoding), key);
}

QTEST_GUILESS_MAIN(SearchOrderTest)
#include "tst_searchorder.moc"
