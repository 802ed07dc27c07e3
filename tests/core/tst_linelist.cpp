/*
 * Checks how a text's bytes are split into lines, which encoding they are read in, and how a line
 * limit or a stop cuts the work short. Tables of small texts fix the expected lines, counts and
 * encodings. Random texts are checked against a plain reading byte by byte, or against the same
 * text taken in one piece, while SplitSteps or hand-cut pieces move the edges about. The random
 * seeds are fixed, so a failing round comes back on the next run.
 */
#include "core/reading/linebytes.h"
#include "core/reading/linelist.h"

#include <QTest>

#include <random>

using namespace Qt::StringLiterals;
using Lines = QList<QByteArray>;

// Copies the lines out in order, so a test can compare them with a literal list in one step.
static Lines linesOf(const LineList &list)
{
    Lines lines;
    for (qsizetype i = 0; i < list.count(); ++i)
        lines.append(list.at(i).toByteArray());
    return lines;
}

// No state is kept between tests: each builds its own texts and lists, so they can run in any
// order or alone.
class LineListTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot named with _data first, to fill the table its namesake then fetches row
    // by row, so the two must be renamed together.
    void splitsLines_data();
    void splitsLines();
    void readsTheEncoding_data();
    void readsTheEncoding();
    void keepsWholeLinesUpToTheLimit();
    void laysOutATextCutAnywhere();
    void countsAPieceUpToItsCharacter0_data();
    void countsAPieceUpToItsCharacter0();
    void tellsATextOverALineLimit_data();
    void tellsATextOverALineLimit();
    void stopsSplittingWhenAsked();
    void findsLineBytesSixtyFourAtATime();
    void splitsInPartsAsInOne_data();
    void splitsInPartsAsInOne();
    void keepsWholeLinesUpToTheLimitInParts();
    void isEmptyOnceMovedFrom();
};

void LineListTest::splitsLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Lines>("lines");

    // A line starts only where a byte follows, so an empty text has no line, and a line end at the
    // very end opens none.
    QTest::newRow("empty") << QByteArray() << Lines{};
    QTest::newRow("CR LF") << QByteArray("A;1\r\nB;2\r\n") << Lines{"A;1", "B;2"};
    QTest::newRow("lone LF") << QByteArray("A;1\nB;2\n") << Lines{"A;1", "B;2"};
    QTest::newRow("lone CR") << QByteArray("A;1\rB;2\r") << Lines{"A;1", "B;2"};
    QTest::newRow("mixed") << QByteArray("A\r\nB\nC\rD") << Lines{"A", "B", "C", "D"};
    // Only CR followed by LF counts as one end. Here LF ends "A" and CR ends an empty line.
    QTest::newRow("LF CR is two ends") << QByteArray("A\n\rB") << Lines{"A", "", "B"};
    QTest::newRow("last line without end") << QByteArray("A\r\nB") << Lines{"A", "B"};
    QTest::newRow("only a line end") << QByteArray("\r\n") << Lines{""};
    QTest::newRow("empty line between") << QByteArray("A\r\n\r\nB\r\n") << Lines{"A", "", "B"};
    // Three line ends make three lines: "A" and two empty ones, with no fourth after the last LF.
    QTest::newRow("empty lines at the end") << QByteArray("A\n\n\n") << Lines{"A", "", ""};
    // The sizes are passed in these rows because a QByteArray made from a bare literal would stop
    // at the first character 0.
    QTest::newRow("NUL mid-line") << QByteArray("A;1\r\nB;2\0xx\r\nC;3", 15) << Lines{"A;1", "B;2"};
    QTest::newRow("NUL first") << QByteArray("\0A;1\r\n", 6) << Lines{};
    QTest::newRow("NUL after a line end") << QByteArray("A\r\n\0B", 5) << Lines{"A"};
    // The CR ends "A" by itself, as the LF that would pair with it lies after the text's end.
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
    // The byte 0x80 can't start a UTF-8 character, and in Windows-1252 it is the euro sign.
    QTest::newRow("Windows-1252 euro")
            << QByteArray("EUR;\x80") << TextEncoding::Windows1252 << u"EUR;€"_s;
    QTest::newRow("UTF-8") << QByteArray("\xC3\x89T\xC3\x89;\xE2\x82\xAC") << TextEncoding::Utf8
                           << u"ÉTÉ;€"_s;
    // In valid UTF-8 the mark is no part of the first line, so the line starts at É.
    QTest::newRow("UTF-8 with mark")
            << QByteArray("\xEF\xBB\xBF\xC3\x89;x\r\nB;y") << TextEncoding::Utf8 << u"É;x"_s;
    // One byte that is no UTF-8 decides for the whole text, mark included: its three bytes then
    // stay in the first line as the letters ï»¿.
    QTest::newRow("mark, then Windows-1252")
            << QByteArray("\xEF\xBB\xBF\xC9;x") << TextEncoding::Windows1252 << u"ï»¿É;x"_s;
    // 0xC3 opens a character of two bytes, and the text ends before the second, so it is no UTF-8.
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
    // The kept text runs through the line end of "B;2" and stops before "C;3", the first line over
    // the limit.
    QCOMPARE(list.textFrom(1), "B;2\r\n");
}

void LineListTest::tellsATextOverALineLimit_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("lineLimit");
    QTest::addColumn<bool>("over");

    // The limit itself is allowed: 0 lines are not over a limit of 0, while one line is.
    QTest::newRow("empty") << QByteArray() << 0 << false;
    QTest::newRow("one line, limit 0") << QByteArray("A;1") << 0 << true;
    QTest::newRow("CR LF is one line end") << QByteArray("A\r\nB\r\n") << 2 << false;
    QTest::newRow("CR LF, one over") << QByteArray("A\r\nB\r\n") << 1 << true;
    // CR LF, LF and CR are three ends, so three lines: over a limit of 2 and, in the next row, not
    // over 3.
    QTest::newRow("lone CRs and LFs") << QByteArray("\r\n\n\r") << 2 << true;
    QTest::newRow("lone CRs and LFs, at the limit") << QByteArray("\r\n\n\r") << 3 << false;
    QTest::newRow("last line without a line end") << QByteArray("A\nB") << 1 << true;
    // Only "A" and "B" count. The line ends after the character 0 would otherwise put the text
    // over the limit.
    QTest::newRow("a character 0 ends the text") << QByteArray("A\nB\0\nC\nD\n", 10) << 2 << false;
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF\n\n") << 1 << true;
    QTest::newRow("shorter than the limit") << QByteArray("\n\n\n") << 3 << false;
    // Ten bytes but two lines: a text with more bytes than the limit still needs its line ends
    // counted.
    QTest::newRow("longer, with fewer line ends") << QByteArray("ABCDEF\nGH\n") << 3 << false;
}

static ByteBlock blockOf(QByteArrayView text)
{
    return ByteBlock(text.data(), size_t(text.size()));
}

// The count agrees with the lines the list indexes.
void LineListTest::tellsATextOverALineLimit()
{
    QFETCH(QByteArray, text);
    QFETCH(int, lineLimit);
    QFETCH(bool, over);
    QCOMPARE(CountedText(blockOf(text)).lineCount() > lineLimit, over);
    QCOMPARE(LineList(text).count() > lineLimit, over);
}

// A stop set before the split counts and indexes no line; the split looks at it every megabyte of
// each part.
void LineListTest::stopsSplittingWhenAsked()
{
    // Five bytes a line make 5 MiB, so each of the two parts is longer than the megabyte between
    // two looks at the stop.
    const QByteArray text = QByteArray("A;1\r\n").repeated(1 << 20);
    const StopFlag stop = true;
    SplitSteps steps;
    steps.parts = 2;
    QCOMPARE(CountedText(blockOf(text), stop, steps).lineCount(), 0);
    QCOMPARE(LineList(blockOf(text), LineList::NoLimit, stop, steps).count(), 0);
    // Here the count runs to its end and only the indexing is stopped, so the stop has to work in
    // that step too.
    QCOMPARE(
            LineList(CountedText(blockOf(text), NeverStop, steps), LineList::NoLimit, stop).count(),
            0);
    // Without a stop the same text has all its lines, which shows that the zeros above come from
    // the stop.
    QCOMPARE(CountedText(blockOf(text)).lineCount(), 1 << 20);
}

// The split's fast reading of 64 bytes at once agrees with the plain one, byte by byte.
void LineListTest::findsLineBytesSixtyFourAtATime()
{
    std::mt19937 random(20261215);
    // The set holds neighbours of the bytes looked for, 0x0E beside CR and ':' beside ';', and
    // both ends of the range above 127, so a comparison that is off by one shows up.
    const char bytes[] = {'\r', '\n', ';', 'A', 'a', '\0', '\x80', '\xFF', '\x0D' + 1, ':'};
    std::uniform_int_distribution<size_t> pick(0, sizeof bytes - 1);
    for (int round = 0; round < 10000; ++round) {
        char block[64];
        for (char &byte : block)
            byte = bytes[pick(random)];
        const LineBytes fast = lineBytesOf64(block);
        const LineBytes plain = lineBytesOf(block, 64);
        QCOMPARE(fast.lineFeeds, plain.lineFeeds);
        QCOMPARE(fast.carriageReturns, plain.carriageReturns);
        QCOMPARE(fast.separators, plain.separators);
        QCOMPARE(fast.zeros, plain.zeros);
        QCOMPARE(fast.above127, plain.above127);
    }
}

// A line as a reader of the rules would note it, byte by byte.
struct PlainLine
{
    QByteArray text;
    bool holdsSeparator;
    // Two bytes, with a to z as capitals. They are taken from the text and not from the line, so a
    // line of one byte brings its line end along: "a\n" gives 'A' and LF.
    QByteArray firstCapitals;
    bool operator==(const PlainLine &) const = default;
};

static QList<PlainLine> plainLines(QByteArray text)
{
    // The cut comes before the UTF-8 check, so bytes after the character 0 have no say in whether
    // the mark is dropped.
    text.truncate(text.indexOf('\0') < 0 ? text.size() : text.indexOf('\0'));
    if (text.isValidUtf8() && text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    QList<PlainLine> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        const QByteArray line = text.mid(start, end - start);
        // The two added zeros fill up the head at the text's end: a last line "b" gives 'B' and 0.
        const QByteArray head = text.mid(start, 2).toUpper() + QByteArray(2, '\0');
        lines.append({line, line.contains(';'), head.first(2)});
        // Steps over CR LF as one end. For a last line without an end, start goes one past the
        // text, which ends the loop as well.
        start = end + (text.mid(end, 2) == "\r\n" ? 2 : 1);
    }
    return lines;
}

// Reads the index through findLine(), as that hands out the line heads that at() leaves out.
// Answering false for each line keeps the search going to the last.
static QList<PlainLine> indexedLines(const LineList &list)
{
    QList<PlainLine> lines;
    list.findLine(0, list.count(), [&](const LineList::LineHead &head, qsizetype index) {
        lines.append({list.at(index).toByteArray(), head.holdsSeparator,
                      QByteArray(head.firstCapitals, 2)});
        return false;
    });
    return lines;
}

// Texts of random lines, split in parts of a block or more: the parts' edges fall everywhere, in a
// CR LF, in a line that runs over several parts, before a character 0.
void LineListTest::splitsInPartsAsInOne_data()
{
    QTest::addColumn<QByteArray>("alphabet");

    // Two of five bytes are line ends, which gives many empty and very short lines. In the next
    // row it is two of 39, so some lines run past a block of 64 bytes.
    QTest::newRow("short lines") << QByteArray("\r\n;Ab");
    QTest::newRow("long lines") << QByteArray("\r\n;AbCdEfGhIjKlMnOpQrStUvWxYz0123456789");
    // An array, so that sizeof sees the whole literal. Taking 1 off drops the closing zero and
    // keeps the written one.
    static const char withZero[] = "\r\n;AbCdEfGhIjKlMnOp\0";
    QTest::newRow("with character 0") << QByteArray(withZero, sizeof withZero - 1);
    // The bytes are drawn singly, so é forms only where 0xC3 and 0xA9 happen to meet, and most
    // longer texts hold bytes that are no UTF-8.
    QTest::newRow("Windows-1252 and UTF-8") << QByteArray("\r\n;Ab\xC3\xA9\xE9\xEF\xBB\xBF");
}

void LineListTest::splitsInPartsAsInOne()
{
    QFETCH(QByteArray, alphabet);
    std::mt19937 random(20270102);
    std::uniform_int_distribution<qsizetype> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<qsizetype> length(0, 900);
    for (int round = 0; round < 300; ++round) {
        QByteArray text(length(random), '\0');
        for (char &byte : text)
            byte = alphabet[pick(random)];
        // The added mark is dropped from the first line in valid UTF-8 and kept in any other text,
        // as plainLines() does.
        if (round % 7 == 0)
            text.prepend("\xEF\xBB\xBF");
        const QList<PlainLine> expected = plainLines(text);
        // One part is the plain case. The smallest part size of 64 bytes lets texts of at most 903
        // bytes be split at all.
        for (const int parts : {1, 2, 3, 5, 16}) {
            const LineList list(blockOf(text), LineList::NoLimit, NeverStop,
                                SplitSteps{.parts = parts, .minPartBytes = 64});
            QCOMPARE(indexedLines(list), expected);
            QCOMPARE(CountedText(blockOf(text), NeverStop,
                                 SplitSteps{.parts = parts, .minPartBytes = 64})
                             .lineCount(),
                     expected.size());
        }
    }
}

// The limit cuts the text before the first line left out, whichever part that line is in.
void LineListTest::keepsWholeLinesUpToTheLimitInParts()
{
    // The first line has 150 bytes, more than two blocks, and 100 short lines follow. The limits
    // lie on both sides of the 101 lines in all.
    const QByteArray text
            = QByteArray("LINE;").repeated(30) + "\r\n" + QByteArray("A;1\n").repeated(100);
    for (const qsizetype limit : {0, 1, 2, 17, 32, 33, 100, 101, 102}) {
        const LineList list(blockOf(text), limit, NeverStop,
                            SplitSteps{.parts = 4, .minPartBytes = 64});
        const LineList whole(text);
        QCOMPARE(list.count(), std::min(limit, whole.count()));
        for (qsizetype index = 0; index < list.count(); ++index)
            QCOMPARE(list.at(index), whole.at(index));
        if (limit > 0 && limit < whole.count())
            QCOMPARE(list.textFrom(limit - 1),
                     whole.textFrom(limit - 1).chopped(whole.textFrom(limit).size()));
    }
}

void LineListTest::isEmptyOnceMovedFrom()
{
    // The byte 0xC9 makes the list Windows-1252, so the emptied list's Utf8 below shows that its
    // encoding was reset too. The limit of 1 has to survive both moves.
    LineList list(QByteArray("\xC9;x\r\nB;y"), 1);
    LineList moved(std::move(list));
    QCOMPARE(linesOf(moved), Lines{"\xC9;x"});
    QCOMPARE(list.count(), 0);
    QCOMPARE(list.encoding(), TextEncoding::Utf8);

    LineList assigned(QByteArray("A;1"));
    // The target already holds a line, which the assignment must replace.
    assigned = std::move(moved);
    QCOMPARE(linesOf(assigned), Lines{"\xC9;x"});
    QCOMPARE(moved.count(), 0);

    ByteBlock block("abc", 3);
    const ByteBlock taken(std::move(block));
    QCOMPARE(block.size(), 0u);
    QCOMPARE(block.data(), nullptr);
    QCOMPARE(taken.size(), 3u);
}

// What follows a character 0 is no text, in the same block of 64 bytes as in a later one.
void LineListTest::countsAPieceUpToItsCharacter0_data()
{
    QTest::addColumn<QByteArray>("piece");
    QTest::addColumn<qsizetype>("lineStarts");
    QTest::addColumn<qsizetype>("firstZero");
    QTest::addColumn<bool>("validUtf8");

    // Line starts are counted after line ends, so the piece's own first byte adds none: the one
    // here is "C;d".
    QTest::newRow("a byte that is no UTF-8 after it")
            << QByteArray("A;b\r\nC;d\0\xe9\nE", 12) << qsizetype(1) << qsizetype(8) << true;
    // The 0xE9 at byte 2 lies before the character 0 at byte 5 and so makes the piece invalid.
    QTest::newRow("one before it")
            << QByteArray("A;\xe9\nB\0\xe9", 7) << qsizetype(1) << qsizetype(5) << false;
    QTest::newRow("after it, a block on") << QByteArray(64, 'a') + QByteArray("\0\xe9\n", 3)
                                          << qsizetype(0) << qsizetype(64) << true;
    QTest::newRow("none") << QByteArray("A;b\nC") << qsizetype(1) << qsizetype(-1) << true;
}

void LineListTest::countsAPieceUpToItsCharacter0()
{
    QFETCH(QByteArray, piece);
    QFETCH(qsizetype, lineStarts);
    QFETCH(qsizetype, firstZero);
    QFETCH(bool, validUtf8);
    const PieceCount count = countPiece(piece, 0, NeverStop);
    QCOMPARE(count.lineStarts, lineStarts);
    QCOMPARE(count.firstZero, firstZero);
    QCOMPARE(count.validUtf8, validUtf8);
}

// Texts of characters of every length, line ends, a character 0 and bytes that are no UTF-8, cut
// into pieces at random bytes, each counted on its own: laid out as the whole text in one piece,
// and in the encoding that the whole text has.
void LineListTest::laysOutATextCutAnywhere()
{
    // The draw below goes by index: 0 to 3 are single ASCII bytes and 4 to 6 are characters of two
    // to four bytes. The rest come up rarely, so a new entry in between changes the mix.
    const QByteArray bytes[]{"a",
                             ";",
                             "\r",
                             "\n",
                             "\xc3\xa9",
                             "\xe2\x82\xac",
                             "\xf0\x9f\x98\x80",
                             "\xe9",
                             "\x80",
                             QByteArray(1, '\0'),
                             "\xEF\xBB\xBF"};
    std::mt19937 random(20270103);
    std::uniform_int_distribution<int> pick(0, 999);
    for (int round = 0; round < 5000; ++round) {
        QByteArray text;
        for (int i = pick(random) % 40; i >= 0; --i) {
            const int which = pick(random) % 100;
            text += which < 60   ? bytes[which % 7]
                    : which < 97 ? bytes[which % 4]
                                 : bytes[7 + which % 4];
        }
        std::vector<PieceCount> pieces;
        for (qsizetype start = 0; start < text.size();) {
            // Pieces of one to six bytes cut CR LF pairs, marks and longer characters in two or
            // more, which the layout has to join again.
            const qsizetype size = std::min<qsizetype>(1 + pick(random) % 6, text.size() - start);
            pieces.push_back(
                    countPiece(QByteArrayView(text).sliced(start, size), start, NeverStop));
            start += size;
        }
        // The text's first bytes are passed apart from the pieces, as a mark may be spread over up
        // to three of them. A text can be shorter than a mark, hence the smaller of the two sizes.
        const TextLayout layout
                = TextLayout::of(pieces, text.size(),
                                 QByteArrayView(text).first(std::min<qsizetype>(3, text.size())));
        const qsizetype zero = text.indexOf('\0');
        // Pieces after the character 0 were counted as well, and neither their lines nor their bad
        // bytes may show in the layout.
        const QByteArrayView kept = QByteArrayView(text).first(zero < 0 ? text.size() : zero);
        QCOMPARE(layout.end, kept.size());
        QCOMPARE(layout.encoding, encodingOf(kept));
        QCOMPARE(layout.lineCount, LineList(QByteArrayView(text)).count());
    }
}

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// at the end here.
QTEST_GUILESS_MAIN(LineListTest)
#include "tst_linelist.moc"
