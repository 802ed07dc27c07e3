// A look-up from a terminal, read as the file comes (lookUpInFile()), finds the rows that the
// search rule finds in the cells of the whole list read as the window reads it: for random lists
// of several parts and chunks, of every line end, with long lines, byte-order marks, a character 0
// and bytes that are no UTF-8; UTF-16 lists; the line limit; one version of a changing file.

#include "betweenreads.h"
#include "core/acronymmatches.h"
#include "core/apperror.h"
#include "core/reading/datafilebytes.h"
#include "core/reading/listlookup.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <random>

using Rows = QList<QList<FoundRow>>;

class ListLookupTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void findsWhatTheWholeListsCellsGive();
    void readsCharactersAcrossChunks();
    void findsInUtf16Lists();
    void refusesAListOverTheLineLimit();
    void readsOneVersionOfAChangingFile();

private:
    QString writeList(const QByteArray &text);

    std::unique_ptr<QTemporaryDir> m_folder;
};

static const QStringList Texts{"nat", "NATO", "n", "\u00e9t", "\u00c9T\u00c9", "a b", "err", ""};

void ListLookupTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
}

QString ListLookupTest::writeList(const QByteArray &text)
{
    const QString path = m_folder->filePath("glosk.dat");
    QFile list(path);
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate) || list.write(text) != text.size())
        qFatal("cannot write the list");
    return path;
}

// The rows as the window would show them for each text: its cells read whole.
static Rows rowsOfTheWholeList(const ReadOnlyFile &file, bool wholeOnly)
{
    const CellTable cells{LineList(readDataFile(file))};
    Rows rows;
    for (const QString &text : Texts) {
        QList<FoundRow> found;
        for (const qsizetype row : lookedUpRows(cells, text, wholeOnly))
            found.append({cells.acronym(row), cells.meaning(row)});
        rows.append(found);
    }
    return rows;
}

// Lines of acronyms that the texts match and others, in either case, with meanings of any length
// (one longer than a chunk), every line end, rows without a separator; some lists begin with a
// byte-order mark, hold a character 0, or a byte that is no UTF-8 (a Windows-1252 list).
static QByteArray randomList(std::mt19937 &random)
{
    const QByteArray acronyms[]{
            "NAT", "nat",   "NATO", "nAto", "N", "\xc3\x89T\xc3\x89", "\xc3\xa9t\xc3\xa9",
            "A B", "ERROR", "UN",   ""};
    const QByteArray lineEnds[]{"\r\n", "\n", "\r", "\n\r"};
    std::uniform_int_distribution<int> pick(0, 99);
    QByteArray text = pick(random) < 20 ? "\xEF\xBB\xBF" : "";
    const qsizetype size = 300'000 + pick(random) * 40'000;
    while (text.size() < size) {
        text += acronyms[pick(random) % std::size(acronyms)];
        if (pick(random) < 90)
            text += ';';
        text += QByteArray(pick(random) < 1 ? 300'000 : pick(random), 'm');
        text += lineEnds[pick(random) % std::size(lineEnds)];
    }
    const int kind = pick(random);
    const qsizetype at = qsizetype(pick(random)) * (text.size() / 100);
    if (kind < 15)
        text[at] = '\0';
    else if (kind < 30)
        text[at] = '\xe9';
    return text;
}

void ListLookupTest::findsWhatTheWholeListsCellsGive()
{
    std::mt19937 random(20270103);
    for (int list = 0; list < 30; ++list) {
        const ReadOnlyFile file(writeList(randomList(random)));
        for (const bool wholeOnly : {false, true}) {
            QCOMPARE(lookUpInFile(file, Texts, wholeOnly, LineList::NoLimit),
                     rowsOfTheWholeList(file, wholeOnly));
        }
    }
}

// Two- and three-byte characters from an odd offset on, for longer than a chunk: some of them lie
// across where a chunk ends, and the list is UTF-8 all the same.
void ListLookupTest::readsCharactersAcrossChunks()
{
    QByteArray text = "NATO;";
    for (int i = 0; i < 200'000; ++i)
        text += "\xc3\xa9";
    text += "\r\nNAT;";
    for (int i = 0; i < 150'000; ++i)
        text += "\xe2\x82\xac";
    text += "\r\n";
    const ReadOnlyFile file(writeList(text));
    const Rows rows = lookUpInFile(file, Texts, false, LineList::NoLimit);
    QCOMPARE(rows, rowsOfTheWholeList(file, false));
    QCOMPARE(rows[0][0].meaning, QString(255, u'\u00e9'));
}

void ListLookupTest::findsInUtf16Lists()
{
    const QString text
            = QStringLiteral("NAT;Network\r\n\u00c9T\u00c9;\u00e9t\u00e9\r\nno separator\r\n");
    QByteArray utf16 = "\xFF\xFE";
    utf16.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    const ReadOnlyFile file(writeList(utf16));
    const Rows rows = lookUpInFile(file, Texts, false, LineList::NoLimit);
    QCOMPARE(rows, rowsOfTheWholeList(file, false));
    QCOMPARE(rows[3], (QList<FoundRow>{{"\u00c9T\u00c9", "\u00e9t\u00e9"}}));
}

// A list of no more bytes than the limit cannot have more lines; one of more is counted.
void ListLookupTest::refusesAListOverTheLineLimit()
{
    const ReadOnlyFile atTheLimit(writeList("A;1\nB;2\nNAT;3"));
    QCOMPARE(lookUpInFile(atTheLimit, {"nat"}, false, 3), (Rows{{{"NAT", "3"}}}));
    const ReadOnlyFile overIt(writeList("A;1\nB;2\nC;3\nNAT;4\n"));
    QVERIFY_THROWS_EXCEPTION(AppError, lookUpInFile(overIt, {"nat"}, false, 3));
    const ReadOnlyFile endedByAZero(writeList(QByteArray("A;1\nNAT;2\n\0C;3\nD;4\n", 19)));
    QCOMPARE(lookUpInFile(endedByAZero, {"nat"}, false, 2), (Rows{{{"NAT", "2"}}}));
}

// The file is written over between two reads of the first look: the rows are all of the
// version read again.
void ListLookupTest::readsOneVersionOfAChangingFile()
{
    if (!BetweenReads::IsAvailable)
        QSKIP("reads are taken over on Linux only");
    QByteArray first;
    QByteArray second;
    for (int line = 0; line < 100'000; ++line) {
        first += "NAT;first " + QByteArray::number(line) + "\r\n";
        second += "NAT;second " + QByteArray::number(line) + "\r\n";
    }
    const QString path = writeList(first);
    const ReadOnlyFile file(path);
    bool written = false;
    const BetweenReads writer([&](int readsBefore) {
        if (readsBefore == 2 && !written) {
            written = true;
            writeList(second);
        }
    });
    const Rows rows = lookUpInFile(file, {"nat"}, false, LineList::NoLimit);
    QVERIFY(written);
    QCOMPARE(rows[0].size(), 100'000);
    QCOMPARE(rows[0].first().meaning, "second 0");
    QCOMPARE(rows[0].last().meaning, "second 99999");
}

QTEST_GUILESS_MAIN(ListLookupTest)
#include "tst_listlookup.moc"
