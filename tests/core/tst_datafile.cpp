/*
 * Writes files with chosen bytes into a folder made anew for each test and reads them back at two
 * levels. The lower one, readDataFile() and readDataFileStart(), takes a file and the sizes to
 * read it in; the results are compared with the bytes written or with a LineList made of the same
 * text in one piece. The upper one, DataFileReader, is asked in order: findLists() first, then
 * firstLines() or wholeText(). The last tests read no file and compare the sentences made of
 * dates, row counts and missing lists.
 */
#include "betweenreads.h"
#include "core/apperror.h"
#include "core/celltable.h"
#include "core/reading/datafilebytes.h"
#include "core/reading/datafilelookup.h"
#include "core/reading/datafilereader.h"
#include "readtext.h"
#include "samefile.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <random>

using namespace Qt::StringLiterals;

class DataFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void aRegularFileIsPresent_data();
    void aRegularFileIsPresent();
    void readsEveryByte();
    void readsInPartsAtOnce();
    void countsTheLinesAsItReadsThem();
    void findsTheEndOfUtf16TextInChunksAtOddOffsets();
    void readsEachEncoding_data();
    void readsEachEncoding();
    void readsTheStartInWholeLines_data();
    void readsTheStartInWholeLines();
    void readsInSteps();
    void readsAShortListWithItsFirstLines_data();
    void readsAShortListWithItsFirstLines();
    void reportsMoreLinesThanTheLimit();
    void stopsWhenNoLongerWanted();
    void stopsInTheMiddleOfAWholeRead();
    void reportsTheDateInTheLocalesFormat_data();
    void reportsTheDateInTheLocalesFormat();
    void reportsEachList();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);

    std::unique_ptr<QTemporaryDir> m_folder;
};

// Runs before each data row as well as each test function; a row that expects a missing file
// relies on the new folder being empty.
void DataFileTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
}

// Opening with WriteOnly empties an existing file, so a test may write the same name again and
// again. The file is closed on return, which puts the buffered bytes on the disk before the caller
// reads them. A failure ends the whole run: QVERIFY cannot be used here, as its bare return does
// not fit a method that returns a string.
QString DataFileTest::writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(m_folder->filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

// The small limits let texts of a few lines reach them: a sixth line is one too many, and the
// first lines are at most two of a list that exists.
static DataFileReader::Settings settingsFor(const QString &executable)
{
    DataFileReader::Settings settings;
    settings.executablePath = executable;
    settings.lineLimit = 5;
    settings.firstLineCount = 2;
    return settings;
}

void DataFileTest::aRegularFileIsPresent_data()
{
    QTest::addColumn<QDateTime>("lastWritten");

    QTest::newRow("2000") << QDateTime(QDate(2000, 3, 14), QTime(12, 0));
    // Zero seconds is a date like others; it must not be taken for a file that has no date and so
    // is not there.
    QTest::newRow("the epoch") << QDateTime::fromSecsSinceEpoch(0);
    QTest::newRow("1979") << QDateTime(QDate(1979, 12, 31), QTime(23, 0));
    // This date lies past the ends of 32-bit seconds, in 2038 for signed numbers and 2106 for
    // unsigned ones.
    QTest::newRow("2200") << QDateTime(QDate(2200, 1, 1), QTime(0, 0));
}

void DataFileTest::aRegularFileIsPresent()
{
    QFETCH(QDateTime, lastWritten);
    QFile file(writeFile("glosk.dat", "A;1"));
    // ReadWrite keeps the contents, which WriteOnly would cut off, and setFileTime() needs an open
    // file.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(lastWritten, QFileDevice::FileModificationTime));
    file.close();

    const DataFileEntry entry = entryOf(ReadOnlyFile(file.fileName()));
    QVERIFY(entry.present);
    QCOMPARE(entry.lastWritten, lastWritten);

    // A link leading to a regular file counts as present as well.
    const QString link = m_folder->filePath("link.dat");
    QVERIFY(QFile::link(file.fileName(), link));
    QVERIFY(entryOf(ReadOnlyFile(link)).present);
}

// The lines come without their line ends, as copies that QCOMPARE can hold against a plain list.
static QList<QByteArray> linesOf(const LineList &list)
{
    QList<QByteArray> lines;
    for (qsizetype i = 0; i < list.count(); ++i)
        lines.append(list.at(i).toByteArray());
    return lines;
}

void DataFileTest::readsEveryByte()
{
    // A control byte, a byte that occurs in no UTF-8 text and line ends of several kinds: reading
    // must neither convert nor tidy them.
    const QByteArray bytes("A;1\r\n\x01\xFF;\r\rB\n", 11);
    QCOMPARE(wholeTextOf(readDataFile(ReadOnlyFile(writeFile("glosk.dat", bytes)))), bytes);
}

// Chunks cut in parts of whole pages, the last part shorter or empty; a zero byte in any part
// ends the reading after its chunk: a chunk of three parts, after the byte-order mark's read.
void DataFileTest::readsInPartsAtOnce()
{
    // The letters A to W repeat every 23 bytes, and 23 divides no power of two. A part put one
    // page of 4096 bytes out of place would be two letters off (4096 = 178 * 23 + 2), which the
    // comparison shows.
    QByteArray bytes(100'000, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char('A' + i % 23);
    const ReadOnlyFile file(writeFile("glosk.dat", bytes));
    // The sizes cover a chunk that is no multiple of a page, one that is, and one that holds the
    // whole file.
    for (const qsizetype chunkBytes : {40'000, 65'536, 1 << 20}) {
        for (const int parts : {2, 3, 7})
            QCOMPARE(wholeTextOf(readDataFile(file, NeverStop,
                                              ReadSteps{.chunkBytes = chunkBytes, .parts = parts})),
                     bytes);
    }
    // The zero byte lies in the first chunk of 80,000 bytes, so the text is the 70,000 bytes
    // before it, and the rest of the file after that chunk is not read.
    bytes[70'000] = '\0';
    const ReadOnlyFile withZero(writeFile("zero.dat", bytes));
    // With a callback that does nothing, this only counts the reads; it has to exist before the
    // reading starts.
    const BetweenReads reads([](int) {});
    QCOMPARE(wholeTextOf(readDataFile(withZero, NeverStop,
                                      ReadSteps{.chunkBytes = 80'000, .parts = 3})),
             bytes.first(70'000));
    // One read for the byte-order mark and three for the parts of the single chunk. Where reads
    // cannot be taken over there is no count to check.
    if (BetweenReads::IsAvailable)
        QCOMPARE(reads.reads(), 1 + 3);
}

// UTF-16 text whose units' bytes hold a zero, then a zero at the next unit's start ('A' and U+4200:
// 41 00 00 42), read in chunks that begin at odd offsets: a character 0 is a zero unit at an even
// offset of the file, and the two zero bytes across units are none, so every line is read.
void DataFileTest::findsTheEndOfUtf16TextInChunksAtOddOffsets()
{
    // Each line is 6 units, or 12 bytes. Taking the two zero bytes for a character 0 would end the
    // text in its first line, so the count of 2000 fails at once if that happens.
    QString text;
    for (int line = 0; line < 2000; ++line)
        text += u"A\u4200;x\r\n"_s;
    const QByteArray bytes(
            QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom)(text));
    const ReadOnlyFile file(writeFile("glosk.dat", bytes));
    // Odd sizes shift each chunk's start by one byte against the units, so that starts at odd and
    // even offsets take turns.
    for (const qsizetype chunkBytes : {99, 4097}) {
        for (const int parts : {1, 3})
            QCOMPARE(readDataFile(file, NeverStop,
                                  ReadSteps{.chunkBytes = chunkBytes, .parts = parts})
                             .lineCount(),
                     2000);
    }
}

// Random texts read a chunk at a time, each chunk in parts: the edges of chunks and parts fall
// everywhere, in a CR LF, in a line that runs over several of them, before a character 0. The
// lines counted and noted as they are read are those of the text split at once.
void DataFileTest::countsTheLinesAsItReadsThem()
{
    // Every other text without the character 0 that ends it.
    static const char alphabet[] = "\r\n;Ab\xE9\0";
    // A fixed seed gives the same texts in each run with the same library, so a failure can be
    // repeated.
    std::mt19937 random(20270103);
    std::uniform_int_distribution<qsizetype> length(0, 20'000);
    for (int round = 0; round < 40; ++round) {
        // Even rounds pick from the first six bytes, 0 to 5. Odd rounds can pick index 6, the
        // character 0, as well; with one chance in seven, it ends the text after six bytes on
        // average. The long texts thus come from the even rounds.
        std::uniform_int_distribution<int> pick(0, round % 2 == 0 ? 5 : 6);
        QByteArray text(length(random), '\0');
        for (char &byte : text)
            byte = alphabet[pick(random)];
        const ReadOnlyFile file(writeFile("glosk.dat", text));
        // The braces are needed: with parentheses, the line would declare a function that takes a
        // parameter named text.
        const LineList inOne{QByteArrayView(text)};
        // Chunks of 64 and 100 bytes cut through many line ends, while 9000 bytes span more than
        // two pages of 4096 and leave something for a second part.
        for (const qsizetype chunkBytes : {64, 100, 4096, 9000}) {
            for (const int parts : {1, 2, 3}) {
                const LineList read(readDataFile(
                        file, NeverStop, ReadSteps{.chunkBytes = chunkBytes, .parts = parts}));
                QCOMPARE(linesOf(read), linesOf(inOne));
                // In these texts \xE9 is never followed by the bytes that UTF-8 wants after it, so
                // a text with it is not UTF-8, while one without it is plain ASCII. The byte may
                // lie in any chunk, yet the encoding found has to be the same.
                QCOMPARE(read.encoding(), inOne.encoding());
            }
        }
    }
}

void DataFileTest::readsEachEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("rows");

    const QString text = u"NASA;Été\r\nÜ;x\r\n"_s;
    const QStringList both{u"NASA|Été"_s, u"Ü|x"_s};
    // The encoder writes the byte-order mark itself, in the order asked for.
    const auto utf16 = [](const QString &text, QStringConverter::Encoding order) {
        return QByteArray(QStringEncoder(order, QStringConverter::Flag::WriteBom)(text));
    };
    QTest::newRow("UTF-8") << text.toUtf8() << both;
    QTest::newRow("UTF-8 with a mark") << "\xEF\xBB\xBF" + text.toUtf8() << both;
    // Latin-1 and Windows-1252 have the same bytes for É, é and Ü. The first of them, C9, is
    // followed by a t, which no UTF-8 text allows, so the text cannot pass as UTF-8.
    QTest::newRow("Windows-1252") << text.toLatin1() << both;
    QTest::newRow("UTF-16 LE with a mark") << utf16(text, QStringConverter::Utf16LE) << both;
    QTest::newRow("UTF-16 BE with a mark") << utf16(text, QStringConverter::Utf16BE) << both;
    // An octal escape takes at most three digits, so this is the character 0 and then the digit 2.
    // The text ends at the 0: B keeps an empty meaning, and the line of C gives no row.
    QTest::newRow("a character 0 in UTF-8")
            << QByteArray("A;1\r\nB;\0002\r\nC;3", 13) << QStringList{"A|1", "B|"};
    QTest::newRow("a character 0 in UTF-16")
            << utf16(u"A;1\r\nB;\u00002\r\nC;3"_s, QStringConverter::Utf16LE)
            << QStringList{"A|1", "B|"};
    // Only the first mark is taken off; the second stays in the acronym as U+FEFF. The literal is
    // split before the A, which would otherwise be read as one more hex digit of \xBF.
    QTest::newRow("UTF-8 beginning with two marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                                  "A;b")
                                                    << QStringList{u"\ufeffA|b"_s};
    // The length is given because the text holds zero bytes, at the first of which a QByteArray
    // made without it would end.
    QTest::newRow("UTF-16 LE beginning with two marks")
            << QByteArray("\xFF\xFE\xFF\xFE\x41\x00\x3B\x00\x62\x00", 10)
            << QStringList{u"\ufeffA|b"_s};
    QTest::newRow("UTF-16 BE beginning with two marks")
            << QByteArray("\xFE\xFF\xFE\xFF\x00\x41\x00\x3B\x00\x62", 10)
            << QStringList{u"\ufeffA|b"_s};
    // Without a mark the bytes 41 00 42 00 are not taken as UTF-16. The zero after the A ends the
    // text, and the line left, "A", has no separator, which gives the error row.
    QTest::newRow("UTF-16 without a mark: its first zero byte")
            << QByteArray(QStringEncoder(QStringConverter::Utf16LE)(u"AB;x"_s))
            << QStringList{"ERROR|Undefined Acronym"};
}

// The whole file, read at once and a few bytes at a time, and its start.
void DataFileTest::readsEachEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, rows);
    const ReadOnlyFile file(writeFile("glosk.dat", bytes));
    const auto rowsOf = [](CellTable cells) {
        QStringList rows;
        for (qsizetype row = 0; row < cells.count(); ++row)
            rows.append(cells.acronym(row) + u'|' + cells.meaning(row));
        return rows;
    };
    QCOMPARE(rowsOf(CellTable(LineList(readDataFile(file)))), rows);
    QCOMPARE(rowsOf(CellTable(LineList(
                     readDataFile(file, NeverStop, ReadSteps{.chunkBytes = 1 << 20, .parts = 4})))),
             rows);
    // 1024 bytes are more than any of these files has, so the start is the whole text.
    QCOMPARE(rowsOf(CellTable(LineList(readDataFileStart(file, 1024).text))), rows);
}

void DataFileTest::readsTheStartInWholeLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("start");

    // The test asks for 8 bytes, and this file has exactly 8. As the file ends there, its last
    // line counts although it has no line end.
    QTest::newRow("shorter than the start") << QByteArray("A;1\r\nB;2") << QByteArray("A;1\r\nB;2");
    // The first 8 bytes are the same as in the row above, but more follow. B;2 could go on, so the
    // start ends with the line before it.
    QTest::newRow("cut after CR LF") << QByteArray("A;1\r\nB;2\r\nC;3") << QByteArray("A;1\r\n");
    QTest::newRow("cut after LF") << QByteArray("A;1\nB;2\nC;3") << QByteArray("A;1\nB;2\n");
    // The 8 bytes end after B;22; the CR that ends this line is the ninth and is not seen.
    QTest::newRow("cut after CR") << QByteArray("A;1\rB;22\rC") << QByteArray("A;1\r");
    QTest::newRow("first line longer") << QByteArray("A;123456789\r\n") << QByteArray();
    // The mark and the three units of A, CR and LF fill the 8 bytes (2 + 6). The text comes back
    // as UTF-8 with a mark in that encoding.
    QTest::newRow("UTF-16, as UTF-8") << QByteArray(QStringEncoder(
            QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom)(u"A\r\nB;2"_s))
                                      << QByteArray("\xEF\xBB\xBF"
                                                    "A\r\n");
}

void DataFileTest::readsTheStartInWholeLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, start);
    QCOMPARE(readDataFileStart(ReadOnlyFile(writeFile("glosk.dat", bytes)), 8).text, start);
}

void DataFileTest::readsInSteps()
{
    const QString capitals = writeFile("GLOSK.DAT", "A;1\r\nB;2\r\nC;3\r\n");
    DataFileReader reader(settingsFor(m_folder->filePath("glosk")));
    const ListsFound found = reader.findLists();
    // Compared as files, not as text: where the file system ignores case, the path found may be
    // spelled glosk.dat.
    QVERIFY(isSameFile(found.path, capitals));
    QVERIFY(found.entry.present);
    QCOMPARE(found.folders.first(), m_folder->path());
    const FirstLines first = reader.firstLines();
    QCOMPARE(linesOf(first.lines), (QList<QByteArray>{"A;1", "B;2"}));
    // The list has a third line beyond the two asked for, so the whole text has to be read for the
    // rest.
    QVERIFY(!first.areAll);
    const std::atomic<bool> goOn = false;
    QCOMPARE(linesOf(LineList(reader.wholeText(0, goOn))),
             (QList<QByteArray>{"A;1", "B;2", "C;3"}));
}

// Lists whose first lines are all their lines; the file is not read again for them.
void DataFileTest::readsAShortListWithItsFirstLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<bool>("areAll");

    // The lines given for a list that is missing. All five come at once, more than the two first
    // lines asked for, so nothing is left to read.
    const QList<QByteArray> missing{";GLOSK.DAT is missing", "; ", ";You can download this file",
                                    ";from the Korvalheim-site", ";(click the INFO button above)"};
    // A null array means that no file is written, while the empty one below writes an empty file;
    // the test tells them apart with isNull(), as both are empty.
    QTest::newRow("missing") << QByteArray() << missing << true;
    QTest::newRow("empty") << QByteArray("") << QList<QByteArray>{} << true;
    QTest::newRow("fewer lines than the first")
            << QByteArray("A;1\r\n") << QList<QByteArray>{"A;1"} << true;
    // As many lines as were asked for do not tell whether more follow, so areAll is false here
    // even though there is no third line.
    QTest::newRow("as many as the first")
            << QByteArray("A;1\r\nB;2") << QList<QByteArray>{"A;1", "B;2"} << false;
    // The start that is read ends within the line, so there is no whole line to give, and the list
    // is not complete either.
    QTest::newRow("one line longer than the first bytes")
            << QByteArray(70'000, 'x') << QList<QByteArray>{} << false;
}

void DataFileTest::readsAShortListWithItsFirstLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(bool, areAll);
    if (!bytes.isNull())
        writeFile("glosk.dat", bytes);
    DataFileReader reader(settingsFor(m_folder->filePath("glosk")));
    QCOMPARE(reader.findLists().entry.present, !bytes.isNull());
    const FirstLines first = reader.firstLines();
    QCOMPARE(linesOf(first.lines), lines);
    QCOMPARE(first.areAll, areAll);
}

// A list of the limit's lines is read; one of a line more is not.
void DataFileTest::reportsMoreLinesThanTheLimit()
{
    writeFile("glosk.dat", "1;\n2;\n3;\n4;\n5;\n");
    DataFileReader reader(settingsFor(m_folder->filePath("glosk")));
    reader.findLists();
    QCOMPARE(reader.wholeText(0, NeverStop).lineCount(), 5);
    writeFile("glosk.dat", "1;\n2;\n3;\n4;\n5;\n6;\n");
    // The lists are looked up anew for the longer file. This call stands outside the try, as the
    // error is expected from wholeText() alone.
    reader.findLists();
    try {
        reader.wholeText(0, NeverStop);
        QFAIL("no error");
    } catch (const AppError &error) {
        QCOMPARE(error.message(),
                 "File " + QDir::toNativeSeparators(m_folder->filePath("glosk.dat"))
                         + " has more than 5 lines");
    }
}

void DataFileTest::stopsWhenNoLongerWanted()
{
    writeFile("glosk.dat", "A;1\r\n");
    DataFileReader reader(settingsFor(m_folder->filePath("glosk")));
    reader.findLists();
    // Set before the reading starts, the stop gives an empty text and no error, although the file
    // has a line.
    const StopFlag stop = true;
    QCOMPARE(reader.wholeText(0, stop).lineCount(), 0);
}

// The reading looks at the stop before each chunk: once it is set, it reads nothing more and gives
// nothing back.
void DataFileTest::stopsInTheMiddleOfAWholeRead()
{
    if (!BetweenReads::IsAvailable)
        QSKIP("The reads are taken over on Linux only");
    const ReadOnlyFile file(writeFile("glosk.dat", QByteArray(64 * 100, '\n')));
    StopFlag stop = false;
    // The callback gets the number of reads done before, so stop is set just as the tenth begins.
    // That read is still carried out, and the check before the next chunk ends the reading: 10
    // reads of a file of 100 chunks. An eleventh would clear stop again, and the lines would come
    // back.
    const BetweenReads stopAtTheTenth([&](int readsBefore) { stop = readsBefore == 9; });
    QCOMPARE(readDataFile(file, stop, ReadSteps{.chunkBytes = 64, .parts = 1}).lineCount(), 0);
    QCOMPARE(stopAtTheTenth.reads(), 10);
}

void DataFileTest::reportsTheDateInTheLocalesFormat_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("report");

    QTest::newRow("en_US") << "en_US"
                           << "Datafile: 3/14/00";
    QTest::newRow("no format: C") << "C"
                                  << "Datafile: 3/14/00";
    // The order, the separators and the digits of the year all follow the locale: four digits
    // here, two for en_US and de_DE.
    QTest::newRow("nl_NL") << "nl_NL"
                           << "Datafile: 14-03-2000";
    QTest::newRow("de_DE") << "de_DE"
                           << "Datafile: 14.03.00";
}

void DataFileTest::reportsTheDateInTheLocalesFormat()
{
    QFETCH(QString, locale);
    QFETCH(QString, report);
    // One minute before midnight, so that a shift to a later time zone would show as the 15th.
    const QDateTime lastWritten(QDate(2000, 3, 14), QTime(23, 59));
    QCOMPARE(dataFileReport(lastWritten, QLocale(locale)), report);
}

// The status panel tells the first list's date and whether a list is missing; its tip each list,
// its rows and date, or why it has none.
void DataFileTest::reportsEachList()
{
    const QLocale locale("en_US");
    const QDateTime lastWritten(QDate(2000, 3, 14), QTime(12, 0));
    // A list that was read has a path, a date and a number of rows, and an empty last field; the
    // missing one gets its report from missingListReport().
    const QList<ListReport> lists{{"/home/u/.local/share/glosk/glosk.dat", lastWritten, 1200, {}},
                                  missingListReport({"/mnt/team/acronyms.dat", {}}),
                                  {"/usr/share/glosk/glosk.dat", lastWritten, 3, {}}};
    QVERIFY(anyListMissing(lists));
    QVERIFY(!anyListMissing(QList<ListReport>{lists[0], lists[2]}));
    // The date stays in the panel's text when a list is missing, and the notice comes after it.
    QCOMPARE(listsPanelReport(lastWritten, true, locale), "Datafile: 3/14/00, a list is missing");
    QCOMPARE(listsPanelReport(lastWritten, false, locale), "Datafile: 3/14/00");
    // The number of rows is grouped as the locale does it, 1200 as 1,200. The lists keep their
    // order, with a line end between them and none after the last.
    QCOMPARE(listsReport(lists, locale),
             QDir::toNativeSeparators("/home/u/.local/share/glosk/glosk.dat")
                     + " (rows: 1,200, Datafile: 3/14/00)\nFile "
                     + QDir::toNativeSeparators("/mnt/team/acronyms.dat") + " is missing\n"
                     + QDir::toNativeSeparators("/usr/share/glosk/glosk.dat")
                     + " (rows: 3, Datafile: 3/14/00)");
}

QTEST_GUILESS_MAIN(DataFileTest)
#include "tst_datafile.moc"
