// glosk-lookup as a user runs it, beside a list of its own: what it prints for each text, to a
// pipe and to a terminal, its exit status, and what it says when the list cannot be read.

#include "core/gridlimits.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <pty.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// What the command printed and how it ended.
struct Outcome
{
    QByteArray output;
    QByteArray errors;
    int status = -1;
};

class GloskLookupTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void printsTheRowsEachTextBegins_data();
    void printsTheRowsEachTextBegins();
    void alignsTheMeaningsInATerminal();
    void answersAsGnuToolsDo_data();
    void answersAsGnuToolsDo();
    void saysWhyTheListCannotBeRead();
    void saysSoInTheUsersLanguage();
    void refusesAListOverTheLineLimit();

private:
    void writeList(const QByteArray &text);
    Outcome run(const QStringList &arguments, const QStringList &environment = {}) const;

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_program;
};

static const QByteArray List = "NASA;National Aeronautics and Space Administration\r\n"
                               "NAT;Network Address Translation\r\n"
                               "nato;North Atlantic Treaty Organization\r\n"
                               "NA without a separator\r\n"
                               " BL;blank first\r\n"
                               "\xc3\x89T\xc3\x89;summer\r\n"
                               "\xc3\xa9t\xc3\xa9;lower case\r\n"
                               "A;B;C\r\n"
                               "NAT;Native Address Table\r\n";

// The command in a folder of its own, as installed beside the program, whose list lies there.
void GloskLookupTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_program = m_folder->filePath(u"glosk-lookup"_s);
    QVERIFY(QFile::copy(QStringLiteral(GLOSK_LOOKUP_PROGRAM), m_program));
    writeList(List);
}

void GloskLookupTest::writeList(const QByteArray &text)
{
    QFile list(m_folder->filePath(u"glosk.dat"_s));
    QVERIFY(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(list.write(text), text.size());
}

Outcome GloskLookupTest::run(const QStringList &arguments, const QStringList &environment) const
{
    QProcess process;
    process.setEnvironment(QProcess::systemEnvironment() + environment);
    process.start(m_program, arguments);
    process.waitForFinished(-1);
    return {process.readAllStandardOutput(), process.readAllStandardError(),
            process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1};
}

void GloskLookupTest::printsTheRowsEachTextBegins_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("status");

    const QByteArray nat = "NAT\tNetwork Address Translation\n";
    const QByteArray nato = "nato\tNorth Atlantic Treaty Organization\n";
    const QByteArray nativeNat = "NAT\tNative Address Table\n";
    QTest::newRow("a prefix") << QStringList{"nat"} << nat + nato + nativeNat << 0;
    QTest::newRow("exact") << QStringList{"--exact", "nat"} << nat + nativeNat << 0;
    QTest::newRow("exact, after the text") << QStringList{"nat", "--exact"} << nat + nativeNat << 0;
    QTest::newRow("exact, none") << QStringList{"--exact", "na"} << QByteArray() << 1;
    QTest::newRow("several texts, each in turn")
            << QStringList{"un", "nato", "nas"}
            << nato + "NASA\tNational Aeronautics and Space Administration\n"
            << 0;
    QTest::newRow("a to z in either case") << QStringList{"NaTo"} << nato << 0;
    QTest::newRow("accented letters as capitals")
            << QStringList{"\u00e9t"} << QByteArray("\xc3\x89T\xc3\x89\tsummer\n") << 0;
    QTest::newRow("blanks kept") << QStringList{" bl"} << QByteArray(" BL\tblank first\n") << 0;
    QTest::newRow("no blank dropped") << QStringList{"bl"} << QByteArray() << 1;
    QTest::newRow("a row without a separator") << QStringList{"err"} << QByteArray() << 1;
    QTest::newRow("a meaning holding a separator")
            << QStringList{"--exact", "a"} << QByteArray("A\tB;C\n") << 0;
    QTest::newRow("a text holding a separator") << QStringList{"nat;net"} << QByteArray() << 1;
    QTest::newRow("a text holding a line end") << QStringList{"nat\nx"} << QByteArray() << 1;
    QTest::newRow("the longest text Linux passes on")
            << QStringList{QString(128 * 1024 - 1, u'n')} << QByteArray() << 1;
    QTest::newRow("a text after --") << QStringList{"--", "--exact"} << QByteArray() << 1;
}

void GloskLookupTest::printsTheRowsEachTextBegins()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, output);
    QFETCH(int, status);
    const Outcome outcome = run(arguments);
    QCOMPARE(outcome.output, output);
    QCOMPARE(outcome.errors, QByteArray());
    QCOMPARE(outcome.status, status);
}

// The command's standard output is a terminal of the test's own; the terminal ends each line with
// CR LF, as terminals do.
void GloskLookupTest::alignsTheMeaningsInATerminal()
{
    int terminal = -1;
    int command = -1;
    QVERIFY(openpty(&terminal, &command, nullptr, nullptr, nullptr) == 0);
    QProcess process;
    process.setChildProcessModifier([command] { dup2(command, STDOUT_FILENO); });
    process.start(m_program, {"nat", "a"});
    QVERIFY(process.waitForFinished(-1));
    ::close(command);
    QByteArray shown;
    char bytes[4096];
    for (ssize_t read = 0; (read = ::read(terminal, bytes, sizeof bytes)) > 0;)
        shown.append(bytes, read);
    ::close(terminal);
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(shown, "NAT   Network Address Translation\r\n"
                    "nato  North Atlantic Treaty Organization\r\n"
                    "NAT   Native Address Table\r\n"
                    "A     B;C\r\n");
}

void GloskLookupTest::answersAsGnuToolsDo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("outputBegins");
    QTest::addColumn<QByteArray>("errorsBegin");
    QTest::addColumn<int>("status");

    QTest::newRow("--help") << QStringList{"--help"}
                            << QByteArray("Usage: glosk-lookup [--exact] TEXT...\n") << QByteArray()
                            << 0;
    QTest::newRow("--version") << QStringList{"--version"} << QByteArray("glosk-lookup (Glosk) 1.")
                               << QByteArray() << 0;
    QTest::newRow("no text") << QStringList{} << QByteArray()
                             << QByteArray("glosk-lookup: no TEXT to look up\n"
                                           "Try 'glosk-lookup --help' for more information.\n")
                             << 2;
    QTest::newRow("an unknown option")
            << QStringList{"--fast", "nat"} << QByteArray()
            << QByteArray("glosk-lookup: Unknown option 'fast'.\n"
                          "Try 'glosk-lookup --help' for more information.\n")
            << 2;
}

void GloskLookupTest::answersAsGnuToolsDo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, outputBegins);
    QFETCH(QByteArray, errorsBegin);
    QFETCH(int, status);
    const Outcome outcome = run(arguments);
    QVERIFY2(outcome.output.startsWith(outputBegins), outcome.output);
    QVERIFY(outputBegins.isEmpty() == outcome.output.isEmpty());
    QCOMPARE(outcome.errors, errorsBegin);
    QCOMPARE(outcome.status, status);
}

// A list that is not there names the folders looked in, each on a line of its own, as a path to
// copy; one that may not be read says so as the program does. Root reads any file whatever its
// modes: without these two capabilities it is held to them.
void GloskLookupTest::saysWhyTheListCannotBeRead()
{
    const QString list = m_folder->filePath(u"glosk.dat"_s);
    QVERIFY(QFile::remove(list));
    Outcome missing = run({"nat"}, {"XDG_DATA_HOME=/nonexistent/user",
                                    "XDG_DATA_DIRS=/nonexistent/system:/nonexistent/shared"});
    QCOMPARE(missing.status, 2);
    QCOMPARE(missing.output, QByteArray());
    const QByteArray folder = QFile::encodeName(m_folder->path());
    const QByteArrayList lines{"glosk-lookup: GLOSK.DAT is missing",
                               "No glosk.dat in these folders:",
                               folder,
                               "/nonexistent/user/glosk",
                               "/nonexistent/system/glosk",
                               "/nonexistent/shared/glosk",
                               folder + "/sample"};
    QCOMPARE(missing.errors, lines.join('\n') + '\n');

    writeList(List);
    QVERIFY(QFile::setPermissions(list, {}));
    QProcess process;
    if (geteuid() == 0)
        process.start("setpriv",
                      {"--bounding-set=-dac_override,-dac_read_search", m_program, "nat"});
    else
        process.start(m_program, {"nat"});
    QVERIFY(process.waitForFinished(-1));
    QCOMPARE(process.exitCode(), 2);
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    QCOMPARE(process.readAllStandardError(),
             "glosk-lookup: Cannot open file " + QFile::encodeName(list) + ".\n");
}

void GloskLookupTest::saysSoInTheUsersLanguage()
{
    QVERIFY(QFile::remove(m_folder->filePath(u"glosk.dat"_s)));
    const Outcome german = run({"nat"}, {"LC_ALL=de_DE.UTF-8", "LANGUAGE="});
    QCOMPARE(german.status, 2);
    QVERIFY2(german.errors.startsWith("glosk-lookup: GLOSK.DAT fehlt\n"), german.errors);
    const Outcome french = run({}, {"LC_ALL=fr_FR.UTF-8", "LANGUAGE="});
    QCOMPARE(french.status, 2);
    QVERIFY2(french.errors.contains("glosk-lookup --help"), french.errors);
    QVERIFY2(!french.errors.contains("Try"), french.errors);
}

// One line more than the grid can count: empty lines, the smallest such list.
void GloskLookupTest::refusesAListOverTheLineLimit()
{
    writeList(QByteArray(GridLineLimit + 1, '\n'));
    const Outcome over = run({"nat"});
    QCOMPARE(over.status, 2);
    QCOMPARE(over.output, QByteArray());
    QCOMPARE(over.errors,
             "glosk-lookup: File " + QFile::encodeName(m_folder->filePath(u"glosk.dat"_s))
                     + " has more than " + QByteArray::number(GridLineLimit) + " lines.\n");
    writeList(QByteArray(GridLineLimit, '\n'));
    QCOMPARE(run({"nat"}).status, 1);
}

QTEST_GUILESS_MAIN(GloskLookupTest)
#include "tst_glosklookup.moc"
