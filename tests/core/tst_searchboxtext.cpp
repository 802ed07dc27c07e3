// What a text that a call gives puts in the search box: one line, as typing could have put it
// there, at most the box's length, in capitals.

#include "core/search.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test pairs the slots by name: a slot ending in _data fills the table, and the slot without
// that ending runs once for each of its rows. Rename both together, and keep the QFETCH names and
// types the same as the columns'.
class SearchBoxTextTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsOneLineAsTyped_data();
    void keepsOneLineAsTyped();
    void takesTheAcronymOfASelection_data();
    void takesTheAcronymOfASelection();
};

void SearchBoxTextTest::keepsOneLineAsTyped_data()
{
    QTest::addColumn<QString>("given");
    // The rows write qsizetype(10) and not 10, because Qt Test checks the type of each value
    // against its column and does not convert an int.
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<QString>("boxText");

    QTest::newRow("as it is") << u"NATO"_s << qsizetype(10) << u"NATO"_s;
    QTest::newRow("in capitals") << u"nato é"_s << qsizetype(10) << u"NATO É"_s;
    QTest::newRow("blanks kept") << u" na t "_s << qsizetype(10) << u" NA T "_s;
    QTest::newRow("the first of two lines") << u"nat\nnato"_s << qsizetype(10) << u"NAT"_s;
    QTest::newRow("CR LF") << u"nat\r\nnato"_s << qsizetype(10) << u"NAT"_s;
    QTest::newRow("a lone CR") << u"nat\rnato"_s << qsizetype(10) << u"NAT"_s;
    QTest::newRow("a form feed") << u"nat\fnato"_s << qsizetype(10) << u"NAT"_s;
    QTest::newRow("a vertical tab") << u"nat\vnato"_s << qsizetype(10) << u"NAT"_s;
    QTest::newRow("the next line's character") << u"nat\u0085nato"_s << qsizetype(10) << u"NAT"_s;
    QTest::newRow("Unicode's line separator") << u"nat\u2028nato"_s << qsizetype(10) << u"NAT"_s;
    QTest::newRow("Unicode's paragraph separator")
            << u"nat\u2029nato"_s << qsizetype(10) << u"NAT"_s;
    // What stands before the first line end is empty, so the result is empty too: the second line
    // does not move up. A selection is treated otherwise, see "a line end before" below.
    QTest::newRow("a line end first") << u"\nnat"_s << qsizetype(10) << u""_s;
    // Only the tab and the escape character itself go. The "[2J" after it is made of printable
    // characters and stays.
    QTest::newRow("a tab and an escape dropped")
            << u"n\ta\u001b[2Jt"_s << qsizetype(10) << u"NA[2JT"_s;
    // The _s literal carries its length, so the character 0 is part of the text given and does not
    // end it.
    QTest::newRow("a character 0 dropped") << u"na\0t"_s << qsizetype(10) << u"NAT"_s;
    QTest::newRow("a C1 control dropped") << u"na\u009bt"_s << qsizetype(10) << u"NAT"_s;
    // U+200D is a format character, not a control character, and counts towards the length.
    QTest::newRow("a joiner kept") << u"n\u200da"_s << qsizetype(10) << u"N\u200dA"_s;
    QTest::newRow("cut to the length") << u"natonato"_s << qsizetype(4) << u"NATO"_s;
    // The order matters: cutting to 4 first would leave two tabs and "na", and so only "NA".
    QTest::newRow("cut after the controls dropped") << u"\t\tnato"_s << qsizetype(4) << u"NATO"_s;
    // U+1F600 takes two UTF-16 units. A cut at 4 would keep "nat" and half of the pair, so the
    // result stops at 3; after "na" in the next row the pair just fits.
    QTest::newRow("no character cut in two") << u"nat\U0001F600"_s << qsizetype(4) << u"NAT"_s;
    QTest::newRow("a whole character at the end")
            << u"na\U0001F600"_s << qsizetype(4) << u"NA\U0001F600"_s;
    QTest::newRow("30 MiB") << QString(30 << 20, u'n') << qsizetype(32767) << QString(32767, u'N');
    // With 31,457,280 line ends nothing stands before the first, so the result is empty whatever
    // the length.
    QTest::newRow("30 MiB of line ends") << QString(30 << 20, u'\n') << qsizetype(32767) << u""_s;
}

void SearchBoxTextTest::keepsOneLineAsTyped()
{
    QFETCH(QString, given);
    QFETCH(qsizetype, length);
    QFETCH(QString, boxText);
    QCOMPARE(textForSearchBox(given, length), boxText);
}

void SearchBoxTextTest::takesTheAcronymOfASelection_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("acronym");

    QTest::newRow("as it is") << u"NATO"_s << u"NATO"_s;
    QTest::newRow("in brackets, a comma after") << u"(NATO),"_s << u"NATO"_s;
    QTest::newRow("a full stop after") << u"NATO."_s << u"NATO"_s;
    QTest::newRow("blanks around") << u" NATO "_s << u"NATO"_s;
    QTest::newRow("quotes around") << u"\u201cNATO\u201d"_s << u"NATO"_s;
    // The quotes and the no-break spaces inside them both go, so the trimming has to carry on
    // through a mix of punctuation and blanks.
    QTest::newRow("French quotes and blanks") << u"\u00ab\u00a0NATO\u00a0\u00bb"_s << u"NATO"_s;
    QTest::newRow("an ampersand within") << u"R&D"_s << u"R&D"_s;
    QTest::newRow("an ampersand within, a comma after") << u"AT&T,"_s << u"AT&T"_s;
    QTest::newRow("a hyphen within") << u"Wi-Fi"_s << u"Wi-Fi"_s;
    // The last full stop stays because there is another within the word; "NATO." above has no
    // other and loses its own.
    QTest::newRow("an abbreviation") << u"e.g."_s << u"e.g."_s;
    QTest::newRow("an abbreviation, a comma after") << u"(e.g.,"_s << u"e.g."_s;
    QTest::newRow("an abbreviation in brackets") << u"(U.S.)"_s << u"U.S."_s;
    QTest::newRow("a plus after, no punctuation") << u"C++"_s << u"C++"_s;
    QTest::newRow("the first line") << u"NATO\nNASA"_s << u"NATO"_s;
    // Empty lines and blanks before the text are passed over first, and only then is the first
    // line taken.
    QTest::newRow("a line end before") << u"\n\n  NATO\r\n"_s << u"NATO"_s;
    QTest::newRow("a sentence stays a sentence") << u"NA and NB."_s << u"NA and NB"_s;
    QTest::newRow("punctuation alone") << u" (,.) "_s << u""_s;
    QTest::newRow("nothing") << u""_s << u""_s;
    QTest::newRow("control characters around") << u"\u0001NATO\u0007"_s << u"NATO"_s;
    // The 12 characters are cut to the 10 that the test passes as the box's length.
    QTest::newRow("at most the length") << u"NATONATONATO"_s << u"NATONATONA"_s;
    QTest::newRow("10 MB on one line") << QString(10 << 20, u'N') << QString(10, u'N');
    QTest::newRow("10 MB of blanks") << QString(10 << 20, u' ') << u""_s;
}

// For a box of 10 characters.
void SearchBoxTextTest::takesTheAcronymOfASelection()
{
    QFETCH(QString, selection);
    QFETCH(QString, acronym);
    QCOMPARE(acronymOfSelection(selection, 10), acronym);
}

QTEST_GUILESS_MAIN(SearchBoxTextTest)
#include "tst_searchboxtext.moc"
