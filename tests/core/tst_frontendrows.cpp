// Every front end finds the rows the window shows: the terminal's look-up (lookUpRows()), which
// reads the file a few parts at a time, and the desktop's search (CurrentList, acronymMatches()),
// against the search rules over the cells the window reads, whose encoding is that of the whole
// text. For a table of lists that once went
// wrong, and for a few hundred random lists built to hit the reading's edges: byte-order marks,
// line ends and characters across blocks of 64 bytes and parts of a megabyte, a character 0,
// bytes that are no UTF-8, UTF-16 lists, the line limit.

#include "core/acronymmatches.h"
#include "core/apperror.h"
#include "core/currentlist.h"
#include "core/lookuprows.h"
#include "core/meaningsearch.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <random>

// The rows a query finds, or the error that the list's reading raised.
struct Found
{
    QList<FoundRow> rows;
    QString error;

    bool operator==(const Found &) const = default;
};

Q_DECLARE_METATYPE(LookupQuery)

namespace QTest {
template<>
char *toString(const Found &found)
{
    QByteArray text = "error: " + found.error.toUtf8() + "; rows:";
    for (const FoundRow &row : found.rows)
        text += " [" + row.acronym.toUtf8() + "|" + row.meaning.left(20).toUtf8() + "]";
    return qstrdup(text.constData());
}
} // namespace QTest

class FrontEndRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void findTheWindowsRows_data();
    void findTheWindowsRows();
    void findTheWindowsRowsInRandomLists();

private:
    void writeList(const QByteArray &text);
    DataFileReader::Settings settings(qsizetype lineLimit) const;
    Found windowsRows(const LookupQuery &query, qsizetype lineLimit) const;
    Found terminalsRows(const LookupQuery &query, qsizetype lineLimit) const;
    void compareFrontEnds(const LookupQuery &query, qsizetype lineLimit) const;
    TextEncoding windowsEncoding() const;

    std::unique_ptr<QTemporaryDir> m_folder;
};

void FrontEndRowsTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
}

void FrontEndRowsTest::writeList(const QByteArray &text)
{
    QFile list(m_folder->filePath("glosk.dat"));
    QVERIFY(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(list.write(text), text.size());
}

DataFileReader::Settings FrontEndRowsTest::settings(qsizetype lineLimit) const
{
    DataFileReader::Settings settings;
    settings.executablePath = m_folder->filePath("glosk");
    settings.lineLimit = lineLimit;
    return settings;
}

static QList<FoundRow> rowsOf(const CellTable &cells, const QList<qsizetype> &rows)
{
    QList<FoundRow> found;
    for (const qsizetype row : rows)
        found.append({cells.acronym(row), cells.meaning(row)});
    return found;
}

// The window's cells, read as the window reads them, and the search rules over all of them.
Found FrontEndRowsTest::windowsRows(const LookupQuery &query, qsizetype lineLimit) const
{
    DataFileReader reader(settings(lineLimit));
    reader.findLists();
    try {
        const CellTable cells{LineList(reader.wholeText(0, NeverStop))};
        if (query.byMeaning)
            return {rowsOf(cells, MeaningSearch(wordsOf(query.texts), cells.encoding())
                                          .findRows(cells, cells.count())),
                    {}};
        return {rowsOf(cells, lookedUpRows(cells, query.texts, query.wholeOnly)), {}};
    } catch (const AppError &error) {
        return {{}, error.message()};
    }
}

Found FrontEndRowsTest::terminalsRows(const LookupQuery &query, qsizetype lineLimit) const
{
    DataFileReader reader(settings(lineLimit));
    reader.findLists();
    Found found;
    const RowsSink sink{[](const QString &) {},
                        [&](const QList<FoundRow> &rows) {
                            found.rows += rows;
                            return true;
                        },
                        [&] {
                            found.rows.clear();
                            return true;
                        }};
    const LookupResult result = lookUpRows(reader.files(), lineLimit, query, sink);
    if (!result.errors.isEmpty())
        return {{}, result.errors.front()};
    return found;
}

// The desktop's search answers from the same cells as the window, read by CurrentList: the rows
// of each text by acronym, and then by meaning.
void FrontEndRowsTest::compareFrontEnds(const LookupQuery &query, qsizetype lineLimit) const
{
    QCOMPARE(terminalsRows(query, lineLimit), windowsRows(query, lineLimit));
    if (query.byMeaning || query.wholeOnly)
        return;
    CurrentList desktops(settings(lineLimit));
    DataFileReader reader(settings(lineLimit));
    reader.findLists();
    CellTable windows;
    try {
        windows = CellTable(LineList(reader.wholeText(0, NeverStop)));
    } catch (const AppError &) { }
    for (const QString &text : query.texts) {
        QCOMPARE(acronymMatches(desktops.cells(), text, windows.count()),
                 acronymMatches(windows, text, windows.count()));
    }
}

static QByteArray utf16Of(const QByteArray &utf8, QStringConverter::Encoding order)
{
    QStringEncoder encoder(order, QStringConverter::Flag::WriteBom);
    return encoder(QString::fromUtf8(utf8));
}

static const qsizetype Part = 1 << 20;

// A list whose text a character 0 ends in its first part, with a byte that is no UTF-8 in a
// later part, after the text.
static QByteArray endedInItsFirstPart()
{
    QByteArray text = "CAF\xc3\x89;caf\xc3\xa9\n";
    text += QByteArray(Part + Part / 2 - text.size(), 'm');
    text += '\0';
    text += QByteArray(Part, 'x') + "\xe9\n";
    return text;
}

// A list of ASCII lines in its first part, with a line of UTF-8 in its second and a byte that is
// no UTF-8 in its third, which makes the whole list Windows-1252.
static QByteArray windows1252AfterItsFirstPart()
{
    QByteArray text = "NAT;one\n";
    text += QByteArray(Part + 10 - text.size(), 'm') + '\n';
    text += "NAT\xc3\x89;caf\xc3\xa9\n";
    text += QByteArray(Part, 'x') + "\xe9\n";
    return text;
}

// A list whose first part ends within a line that a character 0 ends in the second part.
static QByteArray endedInALineAcrossItsParts()
{
    QByteArray text = "NAT;one\n";
    text += QByteArray(Part - 4 - text.size(), 'm') + '\n';
    text += "NAT;runs";
    text += '\0';
    text += "\nNAT;after\n";
    return text;
}

void FrontEndRowsTest::findTheWindowsRows_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<LookupQuery>("query");
    QTest::addColumn<QList<FoundRow>>("rows");

    const QByteArray byte3 = "AB\nNAT;Network Address Translation\nNATO;North Atlantic\n";
    const FoundRow nat{"NAT", "Network Address Translation"};
    QTest::newRow("a line at byte 3")
            << byte3 << LookupQuery{{"nat"}} << QList<FoundRow>{nat, {"NATO", "North Atlantic"}};
    QTest::newRow("a line at byte 3, exact")
            << byte3 << LookupQuery{{"nat"}, true} << QList<FoundRow>{nat};
    QTest::newRow("a line at byte 3 after a mark")
            << "\xEF\xBB\xBF" + byte3 << LookupQuery{{"ab"}} << QList<FoundRow>{};
    QTest::newRow("a character 0 in the first part, no UTF-8 after it")
            << endedInItsFirstPart() << LookupQuery{{"caf"}}
            << QList<FoundRow>{{"CAF\u00c9", "caf\u00e9"}};
    QTest::newRow("ASCII rows, then UTF-8, then a byte that is no UTF-8")
            << windows1252AfterItsFirstPart() << LookupQuery{{"nat"}}
            << QList<FoundRow>{{"NAT", "one"}, {"NAT\u00c3\u2030", "caf\u00c3\u00a9"}};
    QTest::newRow("a character 0 before an ASCII row")
            << QByteArray("NAT;one\nX\0\nNAT;after\n", 21) << LookupQuery{{"nat"}}
            << QList<FoundRow>{{"NAT", "one"}};
    QTest::newRow("a character 0 in a line across two parts")
            << endedInALineAcrossItsParts() << LookupQuery{{"nat"}}
            << QList<FoundRow>{{"NAT", "one"}, {"NAT", "runs"}};
    QTest::newRow("UTF-16, exact")
            << utf16Of("NAT;Network\r\nNATO;North\r\n", QStringConverter::Utf16LE)
            << LookupQuery{{"nat"}, true} << QList<FoundRow>{{"NAT", "Network"}};
    QTest::newRow("UTF-16 big-endian, by meaning")
            << utf16Of("NAT;Network Address Translation\r\nNA;Address\r\n",
                       QStringConverter::Utf16BE)
            << LookupQuery{{"address translation"}, false, true} << QList<FoundRow>{nat};
    QTest::newRow("by meaning: a word in the middle, a to z folded, no error row")
            << QByteArray("NAT;Network Address Translation\nSNAT;source network address "
                          "translation\nTRANSLATION address\nNA;Readdress translation\n")
            << LookupQuery{{"ADDRESS", "transl"}, false, true}
            << QList<FoundRow>{nat, {"SNAT", "source network address translation"}};
}

void FrontEndRowsTest::findTheWindowsRows()
{
    QFETCH(QByteArray, list);
    QFETCH(LookupQuery, query);
    QFETCH(QList<FoundRow>, rows);
    writeList(list);
    QCOMPARE(terminalsRows(query, LineList::NoLimit).rows, rows);
    compareFrontEnds(query, LineList::NoLimit);
}

// The text lies up to its first character 0.
static qsizetype textLength(const QByteArray &text)
{
    const qsizetype zero = text.indexOf('\0');
    return zero < 0 ? text.size() : zero;
}

TextEncoding FrontEndRowsTest::windowsEncoding() const
{
    DataFileReader reader(settings(LineList::NoLimit));
    reader.findLists();
    return CellTable(LineList(reader.wholeText(0, NeverStop))).encoding();
}

// Random lines, with edges put where the reads cut the text: the bytes around a block's or a
// part's end are a line end, a character of several bytes, a character 0 or a byte that is no
// UTF-8.
static QByteArray randomList(std::mt19937 &random)
{
    const QByteArray acronyms[]{
            "NAT", "nat",   "NATO", "nAto", "N", "\xc3\x89T\xc3\x89", "\xc3\xa9t\xc3\xa9",
            "A B", "ERROR", "UN",   ""};
    const QByteArray words[]{"Network",
                             "address",
                             "Address",
                             "translation",
                             "\xc3\x9c"
                             "ber",
                             "re-address",
                             "mmmmmmm",
                             "\xe2\x82\xac"};
    const QByteArray lineEnds[]{"\r\n", "\n", "\r", "\n\r"};
    const QByteArray edges[]{"\r\n",
                             "\n",
                             "\r",
                             "\xc3\xa9",
                             "\xe2\x82\xac",
                             "\xf0\x9f\x98\x80",
                             QByteArray(1, '\0'),
                             "\xe9",
                             "\nNAT;",
                             "\rNATO;"};
    std::uniform_int_distribution<int> pick(0, 99);
    const auto one = [&](const auto &from) { return from[pick(random) % std::size(from)]; };
    QByteArray text = pick(random) < 20 ? "\xEF\xBB\xBF" : "";
    if (pick(random) < 20)
        text += "AB\n";
    const qsizetype size
            = pick(random) < 50 ? 64 + pick(random) * 40 : Part - 50'000 + pick(random) * 12'000;
    while (text.size() < size) {
        text += one(acronyms);
        if (pick(random) < 90)
            text += ';';
        for (int word = pick(random) % 5; word >= 0; --word)
            text += one(words) + (pick(random) < 2 ? QByteArray(300, 'w') : QByteArray(" "));
        text += one(lineEnds);
    }
    for (int edge = pick(random) % 4; edge > 0; --edge) {
        const qsizetype block = text.size() >= Part && pick(random) < 50 ? Part : 64;
        const qsizetype at
                = block * (1 + pick(random) % std::max<qsizetype>(text.size() / block, 1))
                  - pick(random) % 4;
        const QByteArray bytes = one(edges);
        if (at > 0 && at + bytes.size() < text.size())
            text.replace(at, bytes.size(), bytes);
    }
    return text;
}

void FrontEndRowsTest::findTheWindowsRowsInRandomLists()
{
    const LookupQuery queries[]{{{"nat"}},
                                {{"nat", "un", "a b"}, true},
                                {{"\u00e9t", "err", "n"}},
                                {{"NATO"}, true},
                                {{"address translation"}, false, true},
                                {{"\u00fcber", "net"}, false, true}};
    std::mt19937 random(20270103);
    for (int list = 0; list < 300; ++list) {
        QByteArray text = randomList(random);
        if (list % 20 == 19)
            text = utf16Of(QString::fromUtf8(text).toUtf8(),
                           list % 40 == 19 ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        writeList(text);
        if (list % 20 != 19)
            QCOMPARE(windowsEncoding(), encodingOf(QByteArrayView(text).first(textLength(text))));
        // Every fifth list at the limit or one line over it.
        const qsizetype lineLimit
                = list % 5 == 4 ? LineList(QByteArrayView(text)).count() - (list / 5) % 2
                                : LineList::NoLimit;
        for (const LookupQuery &query : queries) {
            compareFrontEnds(query, lineLimit);
            if (QTest::currentTestFailed()) {
                qWarning("list %d, query %s", list, qPrintable(query.texts.join(u',')));
                return;
            }
        }
    }
}

QTEST_GUILESS_MAIN(FrontEndRowsTest)
#include "tst_frontendrows.moc"
