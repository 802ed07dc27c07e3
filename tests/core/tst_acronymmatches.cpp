// The rows a search from the desktop is given: those whose acronym begins with the search text, by
// the search box's rules.

#include "core/acronymmatches.h"
#include "searchcases.h"

#include <QTest>

using Rows = QList<qsizetype>;

class AcronymMatchesTest : public QObject
{
    Q_OBJECT

private slots:
    void findsTheRowsAnAcronymBeginsWith_data();
    void findsTheRowsAnAcronymBeginsWith();
    void givesTheCellsAsTheGridShowsThem();
    void addsTheRowsFoundByMeaning_data();
    void addsTheRowsFoundByMeaning();
};

// The cases every search shares are in searchcases.h, run through the search box and the service;
// these are the function's own.
void AcronymMatchesTest::findsTheRowsAnAcronymBeginsWith_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("most");
    QTest::addColumn<Rows>("rows");

    QTest::newRow("at most as many as asked") << "NA" << qsizetype(2) << Rows{0, 1};
    QTest::newRow("none asked") << "NA" << qsizetype(0) << Rows{};
    QTest::newRow("a line end") << "na\nb" << qsizetype(10) << Rows{};
    QTest::newRow("a blank with letters") << " bl" << qsizetype(10) << Rows{8};
}

void AcronymMatchesTest::findsTheRowsAnAcronymBeginsWith()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, most);
    QFETCH(Rows, rows);
    // Kept in the order the matches come, so that the comparison checks their order as well as
    // which rows they are.
    Rows found;
    for (const AcronymMatch &match :
         acronymMatches(CellTable(LineList(SearchCases::list())), text, most))
        found.append(match.row);
    QCOMPARE(found, rows);
}

void AcronymMatchesTest::givesTheCellsAsTheGridShowsThem()
{
    // Longer than the 255 characters a meaning keeps, so that the second row comes back cut, with
    // `whole` false.
    const QByteArray meaning(300, 'm');
    const CellTable cells(LineList("A;B;C\r\nAB;" + meaning + "\r\n"));
    const QList<AcronymMatch> matches = acronymMatches(cells, "a", 10);
    QCOMPARE(matches.size(), 2);
    // The small "a" finds both "A" and "AB". Only the first semicolon separates, so the others
    // stay in the meaning.
    QCOMPARE(matches[0], (AcronymMatch{0, "A", "B;C", true}));
    QVERIFY(!matches[1].whole);
    QCOMPARE(matches[1].meaning, QString(255, u'm'));
}

void AcronymMatchesTest::addsTheRowsFoundByMeaning_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("most");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<Rows>("byMeaning");

    // Both words have to be in the meaning: row 2, "Address", has only one of them and is left
    // out.
    QTest::newRow("two words") << "address translation" << qsizetype(10) << Rows{0, 1}
                               << Rows{0, 1};
    // Row 3 matches twice, by "NATS" and by "Natural", but comes once and counts as found by its
    // acronym. SNAT only contains the text, and no word of its meaning begins with it.
    QTest::newRow("a row found by acronym, not again")
            << "nat" << qsizetype(10) << Rows{0, 3} << Rows{};
    QTest::newRow("the start of a word") << "net" << qsizetype(10) << Rows{0, 1} << Rows{0, 1};
    // With "tr" dropped, "address" alone decides. Were "tr" still asked for, row 2 would be
    // missing.
    QTest::newRow("words shorter than three left out")
            << "tr address" << qsizetype(10) << Rows{0, 1, 2} << Rows{0, 1, 2};
    // With no word left to look for, the search by meaning finds nothing, rather than every row.
    QTest::newRow("only short words") << "ad tr" << qsizetype(10) << Rows{} << Rows{};
    // Rows 0, 1 and 2 all match; the limit keeps the first two in list order.
    QTest::newRow("at most as many as asked")
            << "address" << qsizetype(2) << Rows{0, 1} << Rows{0, 1};
    // The last line has no separator, so its cells are those of an error row and its own text is
    // not there to be found.
    QTest::newRow("never an error row") << "addresses" << qsizetype(10) << Rows{} << Rows{};
}

void AcronymMatchesTest::addsTheRowsFoundByMeaning()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, most);
    QFETCH(Rows, rows);
    QFETCH(Rows, byMeaning);
    const CellTable cells(LineList("NAT;Network Address Translation\n"
                                   "SNAT;Source network address translation\n"
                                   "ADR;Address\n"
                                   "NATS;Natural numbers\n"
                                   "addresses without a separator\n"));
    // All rows found, and apart from them those marked as found by meaning: a row that is right
    // but wrongly marked fails the second comparison only.
    Rows found;
    Rows foundByMeaning;
    for (const AcronymMatch &match : acronymMatches(cells, text, most)) {
        found.append(match.row);
        if (match.byMeaning)
            foundByMeaning.append(match.row);
    }
    QCOMPARE(found, rows);
    QCOMPARE(foundByMeaning, byMeaning);
}

QTEST_GUILESS_MAIN(AcronymMatchesTest)
#include "tst_acronymmatches.moc"
