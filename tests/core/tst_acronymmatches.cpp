// The rows a search from the desktop is given: those whose acronym begins with the search text, by
// the search box's rules.

#include "core/acronymmatches.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Rows = QList<qsizetype>;

class AcronymMatchesTest : public QObject
{
    Q_OBJECT

private slots:
    void findsTheRowsAnAcronymBeginsWith_data();
    void findsTheRowsAnAcronymBeginsWith();
    void givesTheCellsAsTheGridShowsThem();
};

static const QByteArray List = "NASA;National Aeronautics and Space Administration\r\n"
                               "nato;North Atlantic Treaty Organization\r\n"
                               "NAB;National Association of Broadcasters\r\n"
                               "UN;United Nations\r\n"
                               "NA without a separator\r\n"
                               ";no acronym\r\n"
                               "NA S;with a blank\r\n"
                               "\xC3\x89T\xC3\x89;summer\r\n";

void AcronymMatchesTest::findsTheRowsAnAcronymBeginsWith_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("most");
    QTest::addColumn<Rows>("rows");

    QTest::newRow("in the list's order") << "na" << qsizetype(10) << Rows{0, 1, 2, 6};
    QTest::newRow("at most as many as asked") << "NA" << qsizetype(2) << Rows{0, 1};
    QTest::newRow("a whole acronym") << "un" << qsizetype(10) << Rows{3};
    QTest::newRow("a blank counts") << "na " << qsizetype(10) << Rows{6};
    QTest::newRow("other letters as capitals") << u"été"_s << qsizetype(10) << Rows{7};
    QTest::newRow("nothing found") << "xyz" << qsizetype(10) << Rows{};
    QTest::newRow("error rows never") << "err" << qsizetype(10) << Rows{};
    QTest::newRow("empty") << "" << qsizetype(10) << Rows{};
    QTest::newRow("blank") << "   " << qsizetype(10) << Rows{};
    QTest::newRow("a separator") << "na;b" << qsizetype(10) << Rows{};
    QTest::newRow("a line end") << "na\nb" << qsizetype(10) << Rows{};
    QTest::newRow("very long") << QString(10'000, u'N') << qsizetype(10) << Rows{};
}

void AcronymMatchesTest::findsTheRowsAnAcronymBeginsWith()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, most);
    QFETCH(Rows, rows);
    Rows found;
    for (const AcronymMatch &match : acronymMatches(CellTable(LineList(List)), text, most))
        found.append(match.row);
    QCOMPARE(found, rows);
}

void AcronymMatchesTest::givesTheCellsAsTheGridShowsThem()
{
    const QByteArray meaning(300, 'm');
    const CellTable cells(LineList("A;B;C\r\nAB;" + meaning + "\r\n"));
    const QList<AcronymMatch> matches = acronymMatches(cells, "a", 10);
    QCOMPARE(matches.size(), 2);
    QCOMPARE(matches[0], (AcronymMatch{0, "A", "B;C", true}));
    QVERIFY(!matches[1].whole);
    QCOMPARE(matches[1].meaning, QString(255, u'm'));
}

QTEST_GUILESS_MAIN(AcronymMatchesTest)
#include "tst_acronymmatches.moc"
