#pragma once

// One table of searches, run through the search box's search and through the desktop's: both
// decide by the same rule which rows a text matches, and the desktop's differs from the box's in
// three ways only: no error rows, nothing for a blank text, and at most 24 rows.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTest>

using namespace Qt::StringLiterals;

namespace SearchCases {

using Rows = QList<qsizetype>;

// Row 5 matches no text: a search box with it selected visits every row a text matches.
inline const qsizetype RowMatchingNothing = 5;

inline QByteArray list()
{
    QByteArray text = "NASA;National Aeronautics and Space Administration\r\n"
                      "nato;North Atlantic Treaty Organization\r\n"
                      "NAB;National Association of Broadcasters\r\n"
                      "UN;United Nations\r\n"
                      "NA without a separator\r\n"
                      ";no acronym\r\n"
                      "NA S;with a blank\r\n"
                      "\xC3\x89T\xC3\x89;summer\r\n"
                      " BL;begins with a blank\r\n";
    for (int i = 0; i < 25; ++i)
        text += "Z" + QByteArray::number(i) + ";zed\r\n";
    return text;
}

inline Rows rowsFrom(qsizetype first, qsizetype count)
{
    Rows rows;
    for (qsizetype row = first; row < first + count; ++row)
        rows.append(row);
    return rows;
}

// The columns: the text as typed, the rows the search box visits (in the list's order), and the
// rows the desktop's search gives (in that order).
inline void addCases()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rows>("boxRows");
    QTest::addColumn<Rows>("desktopRows");

    QTest::newRow("the start of acronyms") << "na" << Rows{0, 1, 2, 6} << Rows{0, 1, 2, 6};
    QTest::newRow("a whole acronym") << "un" << Rows{3} << Rows{3};
    QTest::newRow("small letters in the list") << "NATO" << Rows{1} << Rows{1};
    QTest::newRow("a blank within") << "na " << Rows{6} << Rows{6};
    QTest::newRow("letters beyond a to z") << u"été"_s << Rows{7} << Rows{7};
    QTest::newRow("nothing found") << "xyz" << Rows{} << Rows{};
    QTest::newRow("a separator") << "na;b" << Rows{} << Rows{};
    QTest::newRow("a letter of no acronym") << u"Ω"_s << Rows{} << Rows{};
    QTest::newRow("empty") << "" << Rows{} << Rows{};
    QTest::newRow("very long") << QString(10'000, u'N') << Rows{} << Rows{};
    // The differences.
    QTest::newRow("error rows: the box only") << "err" << Rows{4} << Rows{};
    QTest::newRow("a blank start: the box only") << " " << Rows{8} << Rows{};
    QTest::newRow("many: the desktop's first 24") << "z" << rowsFrom(9, 25) << rowsFrom(9, 24);
}

} // namespace SearchCases
