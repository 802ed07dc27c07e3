/*
 * Checks how a text of raw bytes is split into lines and how its encoding is told. LineList notes
 * the lines, up to an optional limit, and tells the encoding that decodeText needs to turn a line
 * into a string. holdsMoreLinesThan answers whether a text exceeds a line limit and must agree
 * with the list's count. The 16-byte helpers beneath the split are compared with plain
 * byte-by-byte versions, on random blocks and on long texts. The last test checks what lists and
 * blocks hold after a move.
 */
#include "core/linebytes.h"
#include "core/linelist.h"

#include <QTest>

#include <random>

using namespace Qt::StringLiterals;
using Lines = QList<QByteArray>;

// Gathers the lines in order, so that one comparison covers both their number and their bytes.
static Lines linesOf(const LineList &list)
{
    Lines lines;
    for (qsizetype i = 0; i < list.count(); ++i)
        lines.append(list.at(i).toByteArray());
    return lines;
}

class LineListTest : public QObject
{
    Q_OBJECT

private slots:
    void splitsLines_data();
    void splitsLines();
    void readsTheEncoding_data();
    void readsTheEncoding();
    void keepsWholeLinesUpToTheLimit();
    void tellsATextOverALineLimit_data();
    void tellsATextOverALineLimit();
    void stopsSplittingWhenAsked();
    void findsLineBytesSixteenAtATime();
    void countsLongRunsOfLineEnds_data();
    void countsLongRunsOfLineEnds();
    void isEmptyOnceMovedFrom();
};

void LineListTest::splitsLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Lines>("lines");

    QTest::newRow("empty") << QByteArray() << Lines{};
    QTest::newRow("CR LF") << QByteArray("A;1\r\nB;2\r\n") << Lines{"A;1", "B;2"};
    QTest::newRow("lone LF") << QByteArray("A;1\nB;2\n") << Lines{"A;1", "B;2"};
    QTest::newRow("lone CR") << QByteArray("A;1\rB;2\r") << Lines{"A;1", "B;2"};
    QTest::newRow("mixed") << QByteArray("A\r\nB\nC\rD") << Lines{"A", "B", "C", "D"};
    // Only a CR directly followed by an LF counts as one line end; in the other order each ends a
    // line, which leaves an empty one between.
    QTest::newRow("LF CR is two ends") << QByteArray("A\n\rB") << Lines{"A", "", "B"};
    QTest::newRow("last line without end") << QByteArray("A\r\nB") << Lines{"A", "B"};
    // A line end closes a line and doesn't open another: this text has one empty line, not two.
    QTest::newRow("only a line end") << QByteArray("\r\n") << Lines{""};
    QTest::newRow("empty line between") << QByteArray("A\r\n\r\nB\r\n") << Lines{"A", "", "B"};
    QTest::newRow("empty lines at the end") << QByteArray("A\n\n\n") << Lines{"A", "", ""};
    // A zero byte ends the text, but what stands before it on its line, "B;2", still counts as a
    // line. The length is passed because QByteArray would otherwise stop at that byte itself.
    QTest::newRow("NUL mid-line") << QByteArray("A;1\r\nB;2\0xx\r\nC;3", 15) << Lines{"A;1", "B;2"};
    // Nothing stands before the zero byte, so there is no line at all, not an empty one.
    QTest::newRow("NUL first") << QByteArray("\0A;1\r\n", 6) << Lines{};
    QTest::newRow("NUL after a line end") << QByteArray("A\r\n\0B", 5) << Lines{"A"};
    // The CR alone has ended "A"; the LF lies behind the zero byte and is not read.
    QTest::newRow("NUL between CR and LF") << QByteArray("A\r\0\nB", 5) << Lines{"A"};
}

void LineListTest::splitsLines()
{
    QFETCH(QByteArray, text);
    QFETCH(Lines, lines);
    QCOMPARE(linesOf(LineList(text)), lines);
}

void LineListTest::readsTheEncoding_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QString>("firstLine");

    QTest::newRow("ASCII") << QByteArray("NASA;x") << TextEncoding::Utf8 << "NASA;x";
    QTest::newRow("Windows-1252 letter")
            << QByteArray("\xC9T\xC9;x") << TextEncoding::Windows1252 << u"ÉTÉ;x"_s;
    QTest::newRow("Windows-1252 euro")
            << QByteArray("EUR;\x80") << TextEncoding::Windows1252 << u"EUR;€"_s;
    QTest::newRow("UTF-8") << QByteArray("\xC3\x89T\xC3\x89;\xE2\x82\xAC") << TextEncoding::Utf8
                           << u"ÉTÉ;€"_s;
    QTest::newRow("UTF-8 with mark")
            << QByteArray("\xEF\xBB\xBF\xC3\x89;x\r\nB;y") << TextEncoding::Utf8 << u"É;x"_s;
    // 0xC9 followed by ';' is not valid UTF-8, so the whole text is read as Windows-1252, and the
    // three bytes of the mark become ordinary characters of the first line.
    QTest::newRow("mark, then Windows-1252")
            << QByteArray("\xEF\xBB\xBF\xC9;x") << TextEncoding::Windows1252 << u"ï»¿É;x"_s;
    // 0xC3 begins a two-byte character whose second byte is missing, so the text is not valid
    // UTF-8.
    QTest::newRow("UTF-8 cut short")
            << QByteArray("A;\xC3") << TextEncoding::Windows1252 << u"A;Ã"_s;
}

void LineListTest::readsTheEncoding()
{
    QFETCH(QByteArray, text);
    QFETCH(TextEncoding, encoding);
    QFETCH(QString, firstLine);
    const LineList list(text);
    QCOMPARE(list.encoding(), encoding);
    QCOMPARE(decodeText(list.at(0), list.encoding()), firstLine);
}

void LineListTest::keepsWholeLinesUpToTheLimit()
{
    const LineList list(QByteArray("A;1\r\nB;2\r\nC;3"), 2);
    QCOMPARE(linesOf(list), (Lines{"A;1", "B;2"}));
    QCOMPARE(list.textFrom(1), "B;2\r\n");
}

void LineListTest::tellsATextOverALineLimit_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("lineLimit");
    QTest::addColumn<bool>("over");

    QTest::newRow("empty") << QByteArray() << 0 << false;
    QTest::newRow("one line, limit 0") << QByteArray("A;1") << 0 << true;
    QTest::newRow("CR LF is one line end") << QByteArray("A\r\nB\r\n") << 2 << false;
    QTest::newRow("CR LF, one over") << QByteArray("A\r\nB\r\n") << 1 << true;
    // CR LF, LF and CR make three line ends, hence three lines, one over the limit.
    QTest::newRow("lone CRs and LFs") << QByteArray("\r\n\n\r") << 2 << true;
    QTest::newRow("lone CRs and LFs, at the limit") << QByteArray("\r\n\n\r") << 3 << false;
    QTest::newRow("last line without a line end") << QByteArray("A\nB") << 1 << true;
    QTest::newRow("a character 0 ends the text") << QByteArray("A\nB\0\nC\nD\n", 10) << 2 << false;
    // The mark adds no line of its own: two empty lines remain, one over the limit.
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF\n\n") << 1 << true;
    // A text can't have more lines than bytes, and here both are 3, the tightest case for a check
    // on size alone.
    QTest::newRow("shorter than the limit") << QByteArray("\n\n\n") << 3 << false;
    QTest::newRow("longer, with fewer line ends") << QByteArray("ABCDEF\nGH\n") << 3 << false;
}

// The count agrees with the lines the list notes.
void LineListTest::tellsATextOverALineLimit()
{
    QFETCH(QByteArray, text);
    QFETCH(int, lineLimit);
    QFETCH(bool, over);
    QCOMPARE(holdsMoreLinesThan(text, lineLimit), over);
    QCOMPARE(LineList(text).count() > lineLimit, over);
}

// A stop asked for before the split notes no line; the split looks at it every megabyte.
void LineListTest::stopsSplittingWhenAsked()
{
    // About a million lines in 5 MB, so the split would pass several of the points where it looks
    // at the stop.
    const QByteArray text = QByteArray("A;1\r\n").repeated(1 << 20);
    const std::atomic<bool> stop = true;
    QCOMPARE(
            LineList(ByteBlock(text.data(), size_t(text.size())), LineList::NoLimit, &stop).count(),
            0);
    // A stopped count answers false although the text is far over the limit, so false means "not
    // over" only when no stop was asked for.
    QVERIFY(!holdsMoreLinesThan(text, 10, &stop));
    QVERIFY(holdsMoreLinesThan(text, 10));
}

// Counts bytes, not lines: a CR LF gives 2 here.
static qsizetype plainLineEndCount(const char *bytes, qsizetype count)
{
    return std::count_if(bytes, bytes + count, [](char c) { return c == '\r' || c == '\n'; });
}

// The split's fast reading of 16 bytes at once agrees with the plain one, byte by byte.
void LineListTest::findsLineBytesSixteenAtATime()
{
    // The fixed seed repeats the same blocks on each run with a given standard library, so a
    // failure can be reproduced.
    std::mt19937 random(20261215);
    // Beside the bytes looked for stand their close neighbours, ':' just below ';' and 0x0E just
    // above CR, and bytes from 0x80 up, which are negative where char is signed.
    const char bytes[] = {'\r', '\n', ';', 'A', 'a', '\0', '\x80', '\xFF', '\x0D' + 1, ':'};
    std::uniform_int_distribution<size_t> pick(0, sizeof bytes - 1);
    for (int round = 0; round < 10000; ++round) {
        char block[16];
        for (char &byte : block)
            byte = bytes[pick(random)];
        QCOMPARE(lineByteMask16(block), lineByteMask(block, 16));
        QCOMPARE(countLineEndBytes(block, 16), plainLineEndCount(block, 16));
        // Fewer than 16 bytes: line ends in the block's last 9 bytes must not be counted.
        QCOMPARE(countLineEndBytes(block, 7), plainLineEndCount(block, 7));
    }
}

// Long runs of line ends, counted 16 bytes at a time, are counted in full.
void LineListTest::countsLongRunsOfLineEnds_data()
{
    QTest::addColumn<QByteArray>("text");

    // 100,003 is 6,250 blocks of 16 and 3 bytes over, so the bytes left after the last full block
    // count too.
    QTest::newRow("line ends only") << QByteArray(100'003, '\n');
    QTest::newRow("CR LF") << QByteArray("\r\n").repeated(50'001);
    QTest::newRow("no line end") << QByteArray(100'003, 'A');
    QTest::newRow("mixed") << QByteArray("AB\r;\nC\0\n").repeated(12'345);
}

void LineListTest::countsLongRunsOfLineEnds()
{
    QFETCH(QByteArray, text);
    // Each offset moves the start in memory and changes the remainder: from 15 on, 99,988 bytes
    // are left, which is 6,249 blocks and 4 bytes.
    for (const qsizetype from : {0, 1, 15, 17}) {
        const char *start = text.constData() + from;
        const qsizetype count = text.size() - from;
        QCOMPARE(countLineEndBytes(start, count), plainLineEndCount(start, count));
    }
}

void LineListTest::isEmptyOnceMovedFrom()
{
    // A Windows-1252 text, so that the return to UTF-8 in the emptied list shows.
    LineList list(QByteArray("\xC9;x\r\nB;y"), 1);
    LineList moved(std::move(list));
    QCOMPARE(linesOf(moved), Lines{"\xC9;x"});
    QCOMPARE(list.count(), 0);
    QCOMPARE(list.encoding(), TextEncoding::Utf8);

    LineList assigned(QByteArray("A;1"));
    // The line "A;1" that the target held is replaced, not added to.
    assigned = std::move(moved);
    QCOMPARE(linesOf(assigned), Lines{"\xC9;x"});
    QCOMPARE(moved.count(), 0);

    ByteBlock block("abc", 3);
    const ByteBlock taken(std::move(block));
    QCOMPARE(block.size(), 0u);
    QCOMPARE(block.data(), nullptr);
    QCOMPARE(taken.size(), 3u);
}

QTEST_GUILESS_MAIN(LineListTest)
#include "tst_linelist.moc"
