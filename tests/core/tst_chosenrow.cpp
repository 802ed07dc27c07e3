// The row shown for a row chosen in the desktop's search, whose list may be older than Glosk's.

#include "core/chosenrow.h"

#include <QTest>

using Row = std::optional<qsizetype>;

// A chosen row is its number in the list it came from, its acronym and its meaning. An empty Row
// stands for no row to show.
class ChosenRowTest : public QObject
{
    Q_OBJECT

private slots:
    void showsTheRowWithTheChosenCells_data();
    void showsTheRowWithTheChosenCells();
};

// Glosk's list; the chosen rows come from the same list or from older ones.
static const CellTable &list()
{
    // Counted from 0, the rows are NASA 0, NAT 1, NATO 2, NAT 3, the line without a separator 4,
    // nat 5, UN 6 and the accented one 7. A line put in between moves the numbers expected below.
    static const CellTable cells(LineList("NASA;National Aeronautics and Space Administration\r\n"
                                          "NAT;Network Address Translation\r\n"
                                          "NATO;North Atlantic Treaty Organization\r\n"
                                          "NAT;Native Address Table\r\n"
                                          "no separator\r\n"
                                          "nat;lower case\r\n"
                                          "UN;United Nations\r\n"
                                          "\xc9T\xc9;summer\r\n"));
    return cells;
}

void ChosenRowTest::showsTheRowWithTheChosenCells_data()
{
    QTest::addColumn<ChosenRow>("chosen");
    QTest::addColumn<Row>("shown");

    QTest::newRow("the same row") << ChosenRow{2, "NATO", "North Atlantic Treaty Organization"}
                                  << Row(2);
    QTest::newRow("the second of two") << ChosenRow{3, "NAT", "Native Address Table"} << Row(3);
    // Row 0 holds NASA, so the number is no help; of the two rows with NAT, the meaning picks 3
    // over 1.
    QTest::newRow("moved down") << ChosenRow{0, "NAT", "Native Address Table"} << Row(3);
    QTest::newRow("moved up") << ChosenRow{7, "UN", "United Nations"} << Row(6);
    QTest::newRow("beyond the rows") << ChosenRow{100, "UN", "United Nations"} << Row(6);
    QTest::newRow("no row's number") << ChosenRow{-5, "UN", "United Nations"} << Row(6);
    QTest::newRow("the case of its letters") << ChosenRow{1, "nat", "lower case"} << Row(5);
    // No row has both cells, so the acronym alone decides, and row 1 has it.
    QTest::newRow("meaning changed") << ChosenRow{1, "NAT", "Network Address Translator"} << Row(1);
    QTest::newRow("its row holds another acronym")
            << ChosenRow{6, "NATO", "Another meaning"} << Row(2);
    QTest::newRow("gone, a longer acronym begins with it")
            << ChosenRow{0, "NA", "Not applicable"} << Row(0);
    QTest::newRow("gone, nothing begins with it") << ChosenRow{6, "UNO", "Card game"} << Row();
    QTest::newRow("an accented acronym") << ChosenRow{7, "\u00c9T\u00c9", "summer"} << Row(7);
    // Row 4 has no separator, so its cells are these two texts; they are matched like those of
    // other rows.
    QTest::newRow("an error row's cells") << ChosenRow{4, "ERROR", "Undefined Acronym"} << Row(4);
    // The meaning alone, though row 6 has it, must not bring up a row.
    QTest::newRow("an empty acronym") << ChosenRow{6, "", "United Nations"} << Row();
    // A line of the list ends at \n, so no acronym can hold one.
    QTest::newRow("a line end") << ChosenRow{1, "NAT\nX", "Network Address Translation"} << Row();
}

void ChosenRowTest::showsTheRowWithTheChosenCells()
{
    QFETCH(ChosenRow, chosen);
    QFETCH(Row, shown);
    QCOMPARE(rowToShow(list(), chosen), shown);
}

QTEST_GUILESS_MAIN(ChosenRowTest)
#include "tst_chosenrow.moc"
