/*
 * Feeds short texts through a line list into a cell table and checks the cells that come out: how
 * a line is split, how much of a meaning is kept, the order of rows, the byte order mark, and
 * tables joined with followedBy(). The input is bytes and the expected cells are text, so the
 * decoding is checked along with the splitting. Joined tables are searched as well, because a row
 * found has to be numbered in the whole table, not in the list it came from.
 */
#include "core/acronymsearch.h"
#include "core/celltable.h"

#include <QTest>

using namespace Qt::StringLiterals;

class CellTableTest : public QObject
{
    Q_OBJECT

private slots:
    void readsALineIntoCells_data();
    void readsALineIntoCells();
    void cutsTheMeaningAt255Characters_data();
    void cutsTheMeaningAt255Characters();
    void keepsEveryLineInOrder();
    void keepsAByteOrderMarkInsideTheText();
    void readsListsOneAfterAnother_data();
    void readsListsOneAfterAnother();
};

void CellTableTest::readsALineIntoCells_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("acronym");
    QTest::addColumn<QString>("meaning");

    QTest::newRow("plain") << QByteArray("NASA;National Aeronautics and Space Administration")
                           << "NASA"
                           << "National Aeronautics and Space Administration";
    QTest::newRow("further separators") << QByteArray("A;B;C") << "A"
                                        << "B;C";
    QTest::newRow("empty meaning") << QByteArray("ABC;") << "ABC"
                                   << "";
    QTest::newRow("blanks kept") << QByteArray(" ABC ; x") << " ABC "
                                 << " x";
    QTest::newRow("case kept") << QByteArray("nasa;Space") << "nasa"
                               << "Space";
    // A line without a separator still takes a row, so the rows after it keep their numbers.
    QTest::newRow("no separator") << QByteArray("NASA") << "ERROR"
                                  << "Undefined Acronym";
    QTest::newRow("empty line") << QByteArray("") << "ERROR"
                                << "Undefined Acronym";
    // The separator alone decides what an error is: with one, an empty acronym is an ordinary
    // cell.
    QTest::newRow("empty acronym") << QByteArray(";GLOSK.DAT is missing") << ""
                                   << "GLOSK.DAT is missing";
    QTest::newRow("spacer") << QByteArray("; ") << ""
                            << " ";
    // Only the meaning has a length limit; an acronym of 300 characters stays whole.
    QTest::newRow("long acronym") << QByteArray(300, 'A') + ";x" << QString(300, u'A') << "x";
}

void CellTableTest::readsALineIntoCells()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, acronym);
    QFETCH(QString, meaning);
    // The line end makes even the empty case a line of its own, and the count of 1 below shows
    // that no further row follows it.
    const CellTable table(LineList(line + "\r\n"));
    QCOMPARE(table.count(), 1);
    QCOMPARE(table.acronym(0), acronym);
    QCOMPARE(table.meaning(0), meaning);
}

void CellTableTest::cutsTheMeaningAt255Characters_data()
{
    QTest::addColumn<QByteArray>("meaning");
    QTest::addColumn<QString>("kept");

    QTest::newRow("300 ASCII") << QByteArray(300, 'm') << QString(255, u'm');
    QTest::newRow("255 ASCII") << QByteArray(255, 'm') << QString(255, u'm');
    // The byte C9 begins a UTF-8 sequence, but another C9 cannot continue it, so the text is not
    // valid UTF-8 and is read as Windows-1252.
    QTest::newRow("300 Windows-1252") << QByteArray(300, '\xC9') << QString(255, u'É');
    // The limit counts characters, not bytes: of these 600 bytes, 510 are kept, which make 255
    // characters.
    QTest::newRow("300 UTF-8 of 2 bytes")
            << QByteArray("\xC3\x89").repeated(300) << QString(255, u'É');
    QTest::newRow("300 UTF-8 of 3 bytes")
            << QByteArray("\xE2\x82\xAC").repeated(300) << QString(255, u'€');
    // Each of these takes two UTF-16 units in a QString, so the text kept has a size() of 510. A
    // cut at 255 units would split a pair.
    QTest::newRow("300 UTF-8 of 4 bytes")
            << QByteArray("\xF0\x9F\x98\x80").repeated(300) << u"😀"_s.repeated(255);
}

void CellTableTest::cutsTheMeaningAt255Characters()
{
    QFETCH(QByteArray, meaning);
    QFETCH(QString, kept);
    // There is no line end here: the last line counts without one.
    const CellTable table(LineList("X;" + meaning));
    QCOMPARE(table.meaning(0), kept);
}

void CellTableTest::keepsEveryLineInOrder()
{
    // Neither sorted nor rid of duplicates, and the bad line holds its place as an error row.
    const CellTable table(LineList("B;2\r\nA;1\r\nB;2\r\nbad\r\n"));
    QCOMPARE(table.count(), 4);
    const QStringList acronyms{table.acronym(0), table.acronym(1), table.acronym(2),
                               table.acronym(3)};
    QCOMPARE(acronyms, (QStringList{"B", "A", "B", "ERROR"}));
}

void CellTableTest::keepsAByteOrderMarkInsideTheText()
{
    // The literal is split after the mark because "A" is a hex digit, which the escape before it
    // would take in. The mark that starts the list is dropped; the one that starts the second line
    // stays in the acronym as U+FEFF.
    const CellTable table(LineList("\xEF\xBB\xBF"
                                   "A;1\r\n"
                                   "\xEF\xBB\xBF\xC3\x89;2\r\n"));
    QCOMPARE(table.acronym(0), u"A"_s);
    QCOMPARE(table.acronym(1), u"\uFEFFÉ"_s);
}

static CellTable tableOf(const QByteArray &text)
{
    return CellTable(LineList(QByteArrayView(text)));
}

// Lists of their own encodings and line ends, read as one: the rows in order, and a search for
// "NA" finding each list's row from where it starts.
void CellTableTest::readsListsOneAfterAnother_data()
{
    QTest::addColumn<QList<QByteArray>>("lists");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("UTF-8 then UTF-8")
            << QList<QByteArray>{"NAT;eins\r\nX\r\n", "NASA;caf\xc3\xa9\n"}
            << QStringList{"NAT eins", "ERROR Undefined Acronym", "NASA caf\u00e9"};
    // The same letter is two bytes in the first list and one in the second, so each list has to
    // keep its own encoding once joined. A lone carriage return ends the second list's line.
    QTest::newRow("UTF-8 then Windows-1252")
            << QList<QByteArray>{"NAT;caf\xc3\xa9\n", "NASA;caf\xe9\r"}
            << QStringList{"NAT caf\u00e9", "NASA caf\u00e9"};
    // Neither list ends in a line end, yet the last line of the first and the first line of the
    // second stay two rows.
    QTest::newRow("Windows-1252 then UTF-8")
            << QList<QByteArray>{"NAT;\xc9t\xe9", "NASA;\xc3\x89t\xc3\xa9"}
            << QStringList{"NAT \u00c9t\u00e9", "NASA \u00c9t\u00e9"};
    QTest::newRow("Windows-1252 twice") << QList<QByteArray>{"NAT;\xe9", "NASA;\xe9"}
                                        << QStringList{"NAT \u00e9", "NASA \u00e9"};
    // An empty list adds no row, unlike an empty line, which reads as an error row.
    QTest::newRow("an empty list between") << QList<QByteArray>{"NAT;\xe9", "", "NASA;\xc3\xa9"}
                                           << QStringList{"NAT \u00e9", "NASA \u00e9"};
}

void CellTableTest::readsListsOneAfterAnother()
{
    QFETCH(QList<QByteArray>, lists);
    QFETCH(QStringList, rows);
    // Begins empty, so that each case also joins a list to a table without rows.
    CellTable table;
    for (const QByteArray &list : lists)
        table = table.followedBy(tableOf(list));
    QStringList read;
    for (qsizetype row = 0; row < table.count(); ++row)
        read.append(table.acronym(row) + u' ' + table.meaning(row));
    QCOMPARE(read, rows);
    const AcronymSearch search(table, u"na"_s);
    // In the first case the search starts at row 1, passes the error row there and finds NASA at
    // row 2, the last of 3.
    QCOMPARE(search.findRow(1, table.count()), rows.size() - 1);
    QCOMPARE(search.findRow(0, 1), 0);
}

QTEST_GUILESS_MAIN(CellTableTest)
#include "tst_celltable.moc"
