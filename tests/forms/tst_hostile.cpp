// Data files that are not what Glosk expects: each either loads as the rules say or ends in an
// error box, and never crashes or hangs the start.

#include "core/gridlimits.h"
#include "fixtures.h"
#include "forms/main.h"
#include "widgets/stringgrid.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

using Generator = std::function<void(QFile &)>;
// Lets a function be a column of test data, which QTest stores by its meta type.
Q_DECLARE_METATYPE(Generator)

static Generator bytes(const QByteArray &content)
{
    // Holds its own copy of the content, since the function runs after the data row has been made.
    return [content](QFile &file) { file.write(content); };
}

static Generator repeated(const QByteArray &piece, qsizetype times, const QByteArray &head = {})
{
    return [=](QFile &file) {
        file.write(head);
        // Writes blocks of about 1 MiB instead of building the whole content in memory. For
        // 10,000,000 times "\r\n" a block holds 524,288 pieces: 19 blocks make 9,961,472, and the
        // last write adds the other 38,528. The lower bound of 1 serves a piece longer than 1 MiB,
        // for which the division gives 0.
        const QByteArray block = piece.repeated(std::max<qsizetype>(1, (1 << 20) / piece.size()));
        qsizetype written = 0;
        while (written + block.size() / piece.size() <= times) {
            file.write(block);
            written += block.size() / piece.size();
        }
        file.write(piece.repeated(times - written));
    };
}

class HostileTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void loadsOrReports_data();
    void loadsOrReports();

private:
    std::unique_ptr<TFormMain> m_form;
};

void HostileTest::cleanup()
{
    m_form.reset();
    removeTestDataFile();
}

void HostileTest::loadsOrReports_data()
{
    QTest::addColumn<Generator>("generate");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("firstRow");
    QTest::addColumn<QStringList>("lastRow");
    QTest::addColumn<QString>("error");

    const QStringList empty{"", ""};
    // What a line without a semicolon shows as, an empty line included.
    const QStringList error{"ERROR", "Undefined Acronym"};
    QTest::newRow("zero bytes") << bytes("") << 1 << empty << empty << "";
    QTest::newRow("only NULs") << repeated("\0"_ba, 1 << 20) << 1 << empty << empty << "";
    // Nothing from the first NUL on is shown. The _ba suffix keeps the bytes behind the NUL, where
    // a plain literal would end.
    QTest::newRow("NUL first") << bytes("\0NASA;x\r\n"_ba) << 1 << empty << empty << "";
    // The meaning is cut to 255 characters.
    QTest::newRow("64 MB line, no line end")
            << repeated("m", 64 << 20, "X;") << 1 << QStringList{"X", QString(255, u'm')}
            << QStringList{"X", QString(255, u'm')} << "";
    QTest::newRow("64 MB line without ;") << repeated("m", 64 << 20) << 1 << error << error << "";
    QTest::newRow("10 million empty lines")
            << repeated("\r\n", 10'000'000) << 10'000'000 << error << error << "";
    QTest::newRow("lone CRs") << repeated("\r", 1000) << 1000 << error << error << "";
    // Each byte is read as one character: C3 becomes Ã, and FF FE is no byte order mark here
    // because it does not open the file.
    QTest::newRow("invalid UTF-8")
            << bytes("\xC3(;\xFF\xFE\r\n") << 1 << QStringList{u"Ã("_s, u"ÿþ"_s}
            << QStringList{u"Ã("_s, u"ÿþ"_s} << "";
    // After the mark FF FE each character takes two bytes, the low one first: 4E 00 is N and 41 00
    // is A.
    QTest::newRow("UTF-16 with BOM") << bytes("\xFF\xFEN\0A\0;\0x\0"_ba) << 1
                                     << QStringList{"NA", "x"} << QStringList{"NA", "x"} << "";
    QTest::newRow("UTF-16 with BOM, of zeros")
            << repeated("\0"_ba, 1 << 20, "\xFF\xFE"_ba) << 1 << empty << empty << "";
    // resize() sets the length without writing data. The file reads as zeros and is longer than a
    // signed 32-bit number can count.
    QTest::newRow("sparse 2.5 GB") << Generator([](QFile &file) { file.resize(2'500'000'000); })
                                   << 1 << empty << empty << "";
    QTest::newRow("more lines than the grid can count")
            << repeated("\n", 120'000'000) << 5 << empty << empty
            << "File %1 has more than %2 lines.";
}

void HostileTest::loadsOrReports()
{
    QFETCH(Generator, generate);
    QFETCH(int, rows);
    QFETCH(QStringList, firstRow);
    QFETCH(QStringList, lastRow);
    QFETCH(QString, error);
    {
        QFile file(testDataFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        generate(file);
    }
    // Must exist before the window, as an error box left open would hold up the start.
    const ErrorBoxWatch errorBoxes;
    m_form = createFormMain();
    const auto *grid = m_form->findChild<StringGrid *>("SG");
    QCOMPARE(grid->rowCount(), rows);
    QCOMPARE((QStringList{grid->cell(0, 0), grid->cell(1, 0)}), firstRow);
    QCOMPARE((QStringList{grid->cell(0, rows - 1), grid->cell(1, rows - 1)}), lastRow);
    const QStringList expectedBoxes
            = error.isEmpty() ? QStringList{}
                              : QStringList{error.arg(testDataFilePath()).arg(GridLineLimit)};
    QStringList shown;
    for (const ErrorBoxRecord &box : errorBoxes.shown)
        shown.append(box.text);
    QCOMPARE(shown, expectedBoxes);
}

QTEST_MAIN(HostileTest)
#include "tst_hostile.moc"
