// glosk-lookup as a user runs it, beside a list of its own: what it prints for each text, to a
// pipe and to a terminal, its exit status, and what it says when the list cannot be read.

#include "core/gridlimits.h"
#include "listplaces.h"
#include "sanitizers.h"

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
    // Both streams are kept as raw bytes, apart from each other, so a test can compare the exact
    // UTF-8 and control bytes written.
    QByteArray output;
    QByteArray errors;
    // -1 means no exit status: the default when runAmongPlaces cannot copy the command, and what
    // runProgram gives after a crash. The tests expect 0, 1 or 2, so it cannot pass for a real
    // answer.
    int status = -1;
};

// Runs a program to its end, however long it takes, and returns what it wrote and how it ended.
// The entries of `environment` are added to those of the test's own process.
static Outcome runProgram(const QString &program, const QStringList &arguments,
                          const QStringList &environment)
{
    QProcess process;
    // The later of two entries for one variable wins, so the caller's entries replace the
    // system's. The callers below rely on the same rule when they put a test's entries after their
    // own.
    process.setEnvironment(QProcess::systemEnvironment() + environment);
    process.start(program, arguments);
    process.waitForFinished(-1);
    return {process.readAllStandardOutput(), process.readAllStandardError(),
            process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1};
}

// The command installed in the root's bin/, run with the root's places of lists (see ListPlaces).
static Outcome runAmongPlaces(const QTemporaryDir &root, const QStringList &arguments,
                              const QStringList &environment = {})
{
    // The copy is made on the first call for a root and reused after that, as QFile::copy does not
    // overwrite. It makes no folder either, so bin/ must be there before this is called.
    const QString program = root.filePath(u"bin/glosk-lookup"_s);
    if (!QFile::exists(program) && !QFile::copy(QStringLiteral(GLOSK_LOOKUP_PROGRAM), program))
        return {};
    // The variables point into the root, which keeps the lists and settings of the user running
    // the tests out of the result.
    return runProgram(program, arguments,
                      QStringList{"XDG_DATA_HOME=" + root.filePath(u"home"_s),
                                  "XDG_DATA_DIRS=" + root.filePath(u"sys"_s),
                                  "XDG_CONFIG_HOME=" + ListPlaces::configFolder(root)}
                              + environment);
}

// QtTest calls init() before each test slot, and again for each row of a table, so a test may
// remove, replace or lock the list without touching the next one. A slot whose name ends in _data
// fills the table for the slot it is named after.
class GloskLookupTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void printsTheRowsEachTextBegins_data();
    void printsTheRowsEachTextBegins();
    void alignsTheMeaningsInATerminal();
    void showsATerminalNoControlCharacter();
    void answersAsGnuToolsDo_data();
    void answersAsGnuToolsDo();
    void saysWhyTheListCannotBeRead();
    void tellsWhichListItReads();
    void readsEachList_data();
    void readsEachList();
    void namesEachRowsList();
    void tellsWhichListsItReads();
    void saysSoInTheUsersLanguage();
    void refusesAListOverTheLineLimit();
    void saysWhenThereIsNoMemoryForTheList();
    void completesAcronymsInBash_data();
    void completesAcronymsInBash();

private:
    void writeList(const QByteArray &text);
    Outcome run(const QStringList &arguments, const QStringList &environment = {}) const;
    QByteArray shownInATerminal(const QStringList &arguments) const;

    // Owns the folder of the current test; replacing it in init() deletes the folder before it
    // with all it holds.
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_program;
};

// The rows that the expected outputs below are drawn from, each there for a case: NAT twice with
// other rows between, nato in lower case, a line with no separator, an acronym beginning with a
// blank, accented letters in capitals and in lower case, and a meaning that holds a separator. A
// change here changes the results of several tables.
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

// Replaces the list beside the command. The bytes are written as given, line ends included, and
// the file is closed on return, so a command started afterwards reads the whole text.
void GloskLookupTest::writeList(const QByteArray &text)
{
    QFile list(m_folder->filePath(u"glosk.dat"_s));
    QVERIFY(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(list.write(text), text.size());
}

// Run with no data folders and no settings of the user's, unless the environment names some, so
// that only the list beside the command is read.
Outcome GloskLookupTest::run(const QStringList &arguments, const QStringList &environment) const
{
    // The three folders are never made, so nothing is found in them. A test that names one of
    // these variables itself replaces the entry here, as its own comes later.
    return runProgram(m_program, arguments,
                      QStringList{"XDG_DATA_HOME=" + m_folder->filePath(u"no-data"_s),
                                  "XDG_DATA_DIRS=" + m_folder->filePath(u"no-system-data"_s),
                                  "XDG_CONFIG_HOME=" + m_folder->filePath(u"no-settings"_s)}
                              + environment);
}

// A found row is expected as acronym, tab, meaning and LF, without the list's CR. The status is 0
// when some text finds a row and 1 when none does.
void GloskLookupTest::printsTheRowsEachTextBegins_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("status");

    const QByteArray nat = "NAT\tNetwork Address Translation\n";
    const QByteArray nato = "nato\tNorth Atlantic Treaty Organization\n";
    const QByteArray nativeNat = "NAT\tNative Address Table\n";
    // Three rows begin with "nat" in either case, and they come in the list's order, so nato
    // stands between the two NAT rows. NASA shares only the first two letters.
    QTest::newRow("a prefix") << QStringList{"nat"} << nat + nato + nativeNat << 0;
    QTest::newRow("exact") << QStringList{"--exact", "nat"} << nat + nativeNat << 0;
    QTest::newRow("exact, after the text") << QStringList{"nat", "--exact"} << nat + nativeNat << 0;
    QTest::newRow("exact, none") << QStringList{"--exact", "na"} << QByteArray() << 1;
    // The texts are given as nato, nas, but NASA comes first, as it does in the list.
    QTest::newRow("several texts, in the list's order")
            << QStringList{"nato", "nas"}
            << "NASA\tNational Aeronautics and Space Administration\n" + nato << 0;
    // "na" already finds all three rows that "nat" finds; none of them may be printed twice. The
    // line "NA without a separator" also begins with "na" and is not printed.
    QTest::newRow("a row that two texts find, once")
            << QStringList{"na", "nat"}
            << "NASA\tNational Aeronautics and Space Administration\n" + nat + nato + nativeNat
            << 0;
    QTest::newRow("a to z in either case") << QStringList{"NaTo"} << nato << 0;
    QTest::newRow("accented letters as capitals")
            << QStringList{"\u00e9t"} << QByteArray("\xc3\x89T\xc3\x89\tsummer\n") << 0;
    // A blank is part of the acronym and of the text: " bl" finds the row, and "bl" in the next
    // case does not.
    QTest::newRow("blanks kept") << QStringList{" bl"} << QByteArray(" BL\tblank first\n") << 0;
    QTest::newRow("no blank dropped") << QStringList{"bl"} << QByteArray() << 1;
    QTest::newRow("a row without a separator") << QStringList{"err"} << QByteArray() << 1;
    QTest::newRow("a meaning holding a separator")
            << QStringList{"--exact", "a"} << QByteArray("A\tB;C\n") << 0;
    // The text begins the raw line "NAT;Network...", so this would find a row if texts were
    // compared with whole lines instead of acronyms.
    QTest::newRow("a text holding a separator") << QStringList{"nat;net"} << QByteArray() << 1;
    QTest::newRow("a text holding a line end") << QStringList{"nat\nx"} << QByteArray() << 1;
    // Linux takes at most 128 KiB for one argument, counting its closing zero byte: 131072 - 1 =
    // 131071 letters.
    QTest::newRow("the longest text Linux passes on")
            << QStringList{QString(128 * 1024 - 1, u'n')} << QByteArray() << 1;
    // After "--" the word --exact is a text that finds nothing, hence status 1 and not the 2 of a
    // wrong use.
    QTest::newRow("a text after --") << QStringList{"--", "--exact"} << QByteArray() << 1;
    QTest::newRow("by meaning, one word") << QStringList{"--meaning", "translation"} << nat << 0;
    // Each word has to begin a word of the meaning: "Network Address Translation" has ADDRESS but
    // no "table", so only the second NAT row is left.
    QTest::newRow("by meaning, several words, a to z in either case")
            << QStringList{"--meaning", "ADDRESS", "table"} << nativeNat << 0;
    QTest::newRow("by meaning, words in one text")
            << QStringList{"--meaning", "address table"} << nativeNat << 0;
    QTest::newRow("by meaning, a word in the middle")
            << QStringList{"--meaning", "address"} << nat + nativeNat << 0;
    QTest::newRow("by meaning, only at a word's start")
            << QStringList{"--meaning", "ddress"} << QByteArray() << 1;
    QTest::newRow("by meaning, never an error row")
            << QStringList{"--meaning", "separator"} << QByteArray() << 1;
    // These letters stand only in acronyms of the list, which a search by meaning does not look
    // at.
    QTest::newRow("by meaning, accented letters")
            << QStringList{"--meaning", "\u00c9T"} << QByteArray() << 1;
    QTest::newRow("quiet, found") << QStringList{"-q", "nat"} << QByteArray() << 0;
    QTest::newRow("quiet, none") << QStringList{"--quiet", "zz"} << QByteArray() << 1;
    // One text that finds a row is enough for 0, and with -q there is no word about zz, unlike in
    // answersAsGnuToolsDo.
    QTest::newRow("quiet, others not found") << QStringList{"-q", "nat", "zz"} << QByteArray() << 0;
}

void GloskLookupTest::printsTheRowsEachTextBegins()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, output);
    QFETCH(int, status);
    const Outcome outcome = run(arguments);
    QCOMPARE(outcome.output, output);
    // Nothing may reach standard error for any row of the table, those that find nothing included.
    QCOMPARE(outcome.errors, QByteArray());
    QCOMPARE(outcome.status, status);
}

// The command's standard output is a terminal of the test's own; the terminal ends each line with
// CR LF, as terminals do.
QByteArray GloskLookupTest::shownInATerminal(const QStringList &arguments) const
{
    int terminal = -1;
    int command = -1;
    // The text returned here equals no expected output, so the calling test fails and shows the
    // reason.
    if (openpty(&terminal, &command, nullptr, nullptr, nullptr) != 0)
        return "no terminal";
    QProcess process;
    // The modifier runs in the child after QProcess has set up its pipes and before the command
    // starts, so the terminal takes the place of the output pipe alone. Between fork and exec only
    // simple system calls such as dup2 may be made.
    process.setChildProcessModifier([command] { dup2(command, STDOUT_FILENO); });
    process.start(m_program, arguments);
    // The terminal is read only after the command has ended, so what the command prints must fit
    // in the kernel's buffer for the terminal, as a few lines do. A long output would leave both
    // sides waiting.
    process.waitForFinished(-1);
    ::close(command);
    // The test's own copy of the command's end has to be closed by now: with no writer left,
    // read() fails once the buffered bytes are taken, and that ends the loop. With the copy still
    // open it would wait for more.
    QByteArray shown;
    char bytes[4096];
    for (ssize_t read = 0; (read = ::read(terminal, bytes, sizeof bytes)) > 0;)
        shown.append(bytes, read);
    ::close(terminal);
    return shown;
}

void GloskLookupTest::alignsTheMeaningsInATerminal()
{
    // The widest acronym found, nato, takes 4 columns and two blanks follow it, so the meanings
    // begin after 6 columns: NAT gets 3 blanks and A gets 5.
    QCOMPARE(shownInATerminal({"nat", "a"}), "NAT   Network Address Translation\r\n"
                                             "nato  North Atlantic Treaty Organization\r\n"
                                             "A     B;C\r\n"
                                             "NAT   Native Address Table\r\n");
}

// A list's escape sequences would retitle or clear the terminal; wide characters take two
// columns. A pipe gets the cells as they are.
void GloskLookupTest::showsATerminalNoControlCharacter()
{
    writeList("TX;\x1b]0;owned\x07 and \x1b[2Jcleared\x7f\xc2\x85\r\n"
              "T\xe6\x97\xa5\xe6\x9c\xac;Japan\r\n"
              "TE\xcc\x81;e and a combining accent\r\n");
    // The second acronym is the widest with 1 + 2 + 2 = 5 columns, so the meanings begin after 7.
    // TX gets 5 blanks, and so does TE with its accent, as a combining accent takes no column of
    // its own.
    QCOMPARE(shownInATerminal({"t"}), "TX     ^[]0;owned^G and ^[[2Jcleared^?<U+0085>\r\n"
                                      "T\xe6\x97\xa5\xe6\x9c\xac  Japan\r\n"
                                      "TE\xcc\x81     e and a combining accent\r\n");
    // The same list through a pipe: a tab instead of the padding, and the control bytes unchanged.
    QCOMPARE(run({"t"}).output, "TX\t\x1b]0;owned\x07 and \x1b[2Jcleared\x7f\xc2\x85\n"
                                "T\xe6\x97\xa5\xe6\x9c\xac\tJapan\n"
                                "TE\xcc\x81\te and a combining accent\n");
}

void GloskLookupTest::answersAsGnuToolsDo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("outputBegins");
    QTest::addColumn<QByteArray>("errorsBegin");
    QTest::addColumn<int>("status");

    const QByteArray usage = "Usage: glosk-lookup [OPTION]... TEXT...\n";
    QTest::newRow("--help") << QStringList{"--help"} << usage << QByteArray() << 0;
    QTest::newRow("-h") << QStringList{"-h"} << usage << QByteArray() << 0;
    // The texts without a row are named in the order given, and the status stays 0 because nasa
    // was found. The last literal is split before the b, which would otherwise be read as one more
    // digit of the \xbc escape.
    QTest::newRow("nothing for a text when another found rows")
            << QStringList{"zz", "nasa", "\u00fcb"}
            << QByteArray("NASA\tNational Aeronautics and Space Administration\n")
            << QByteArray("glosk-lookup: nothing for zz\nglosk-lookup: nothing for \xc3\xbc"
                          "b\n")
            << 0;
    // With a single text the status 1 says it all, so standard error stays empty.
    QTest::newRow("nothing for the one text: no word")
            << QStringList{"zz"} << QByteArray() << QByteArray() << 1;
    // Only the beginning of the number is compared, so a new minor version does not break the
    // test.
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
    // LC_ALL picks the untranslated messages, and the empty LANGUAGE keeps a setting of the user's
    // from taking precedence over it.
    const Outcome outcome = run(arguments, {"LC_ALL=C.UTF-8", "LANGUAGE="});
    QVERIFY2(outcome.output.startsWith(outputBegins), outcome.output);
    // Every output starts with an empty text, so the check before would let unexpected output
    // through where none is wanted. This one demands that both are empty or neither is.
    QVERIFY(outputBegins.isEmpty() == outcome.output.isEmpty());
    // Standard error is compared whole, unlike the output, so the table has to give all of it.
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
    // The folders are expected in this order: the command's own, the user's data folder, the
    // system's data folders as XDG_DATA_DIRS gives them, and last the sample folder beside the
    // command.
    const QByteArrayList lines{"glosk-lookup: GLOSK.DAT is missing",
                               "No glosk.dat in these folders:",
                               folder,
                               "/nonexistent/user/glosk",
                               "/nonexistent/system/glosk",
                               "/nonexistent/shared/glosk",
                               folder + "/sample"};
    QCOMPARE(missing.errors, lines.join('\n') + '\n');
    const Outcome whichMissing
            = run({"--which"}, {"XDG_DATA_HOME=/nonexistent/user",
                                "XDG_DATA_DIRS=/nonexistent/system:/nonexistent/shared"});
    QCOMPARE(whichMissing.status, 2);
    QCOMPARE(whichMissing.errors, missing.errors);
    // Quiet or not, a list that cannot be read gives 2, which a script can tell from the 1 for
    // nothing found.
    QCOMPARE(run({"-q", "nat"}, {"XDG_DATA_HOME=/nonexistent/user"}).status, 2);

    writeList(List);
    QVERIFY(QFile::setPermissions(list, {}));
    QProcess process;
    // What root's processes may do after an exec is limited by the bounding set, so the two
    // capabilities are gone when setpriv starts the command. For another user the file's empty
    // permissions are enough.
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

// Where the list is and its date, as the status bar shows it.
void GloskLookupTest::tellsWhichListItReads()
{
    const QString list = m_folder->filePath(u"glosk.dat"_s);
    QFile file(list);
    // The time can only be set on an open file, and ReadWrite opens it without emptying it. The
    // day 24 cannot be a month, so the output also shows that the date is in the British order.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime(QDate(2026, 12, 24), QTime(9, 0)),
                             QFileDevice::FileModificationTime));
    const Outcome which = run({"--which"}, {"LC_ALL=en_GB.UTF-8", "LANGUAGE="});
    QCOMPARE(which.status, 0);
    QCOMPARE(which.errors, QByteArray());
    QCOMPARE(which.output, QFile::encodeName(list) + "\nDatafile: 24/12/2026\n");
}

void GloskLookupTest::readsEachList_data()
{
    ListPlaces::addColumns();
    ListPlaces::addRows();
}

// The table of places, through the command installed in bin/: a list that is missing or cannot
// be read is named on standard error, and ends the command with 2.
void GloskLookupTest::readsEachList()
{
    QFETCH(QStringList, lists);
    QFETCH(QStringList, named);
    QFETCH(int, lineLimit);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, missing);
    // Rows that set a lower limit need one that can be changed, which the command does not offer.
    if (lineLimit > 0)
        QSKIP("the command's limit is the grid's");
    const QTemporaryDir root;
    ListPlaces::make(root, lists, named);
    // One text for each letter from a to z finds every acronym that begins with one, so a single
    // run prints the rows of all the lists read.
    QStringList everyLetter;
    for (char letter = 'a'; letter <= 'z'; ++letter)
        everyLetter.append(QString(QChar(letter)));
    const Outcome outcome = runAmongPlaces(root, everyLetter, {"LANGUAGE=", "LC_ALL=C.UTF-8"});
    QByteArray output;
    for (const QString &acronym : rows)
        output += acronym.toUtf8() + "\tmeaning\n";
    QCOMPARE(outcome.output, output);
    // Standard error is searched, not compared whole, as it also names each letter that found
    // nothing when others found rows.
    for (const QString &path : missing)
        QVERIFY2(outcome.errors.contains(QFile::encodeName(root.filePath(path))), outcome.errors);
    // One missing list makes the status 2 even when the rows of the others were printed.
    QCOMPARE(outcome.status, missing.isEmpty() ? 0 : 2);
}

void GloskLookupTest::namesEachRowsList()
{
    const QTemporaryDir root;
    // Each entry is a path below the root and, after the colon, an acronym to put in that list.
    ListPlaces::make(root, {"bin/glosk.dat:NAT", "home/glosk/glosk.dat:NASA"}, {});
    const Outcome outcome = runAmongPlaces(root, {"--with-list", "na"});
    // NAT comes before NASA because its list is read first: rows follow the order of the lists,
    // not the alphabet.
    QCOMPARE(outcome.output, QFile::encodeName(root.filePath(u"bin/glosk.dat"_s))
                                     + "\tNAT\tmeaning\n"
                                     + QFile::encodeName(root.filePath(u"home/glosk/glosk.dat"_s))
                                     + "\tNASA\tmeaning\n");
    QCOMPARE(outcome.status, 0);
}

// Each list with its date, in order; a named list that is missing on standard error.
void GloskLookupTest::tellsWhichListsItReads()
{
    const QTemporaryDir root;
    // The last argument names a list in the settings without making its file.
    ListPlaces::make(root, {"bin/glosk.dat:NAT", "sys/glosk/glosk.dat:NASA"}, {"team/gone.dat"});
    for (const QString &list : {u"bin/glosk.dat"_s, u"sys/glosk/glosk.dat"_s}) {
        QFile file(root.filePath(list));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime(QDate(2026, 12, 24), QTime(9, 0)),
                                 QFileDevice::FileModificationTime));
    }
    const Outcome which = runAmongPlaces(root, {"--which"}, {"LC_ALL=en_GB.UTF-8", "LANGUAGE="});
    // The lists that are there are still printed in full; the missing one only adds its error and
    // the status 2.
    QCOMPARE(which.output, QFile::encodeName(root.filePath(u"bin/glosk.dat"_s))
                                   + "\nDatafile: 24/12/2026\n"
                                   + QFile::encodeName(root.filePath(u"sys/glosk/glosk.dat"_s))
                                   + "\nDatafile: 24/12/2026\n");
    QCOMPARE(which.errors, "glosk-lookup: File "
                                   + QFile::encodeName(root.filePath(u"team/gone.dat"_s))
                                   + " is missing.\n");
    QCOMPARE(which.status, 2);
}

void GloskLookupTest::saysSoInTheUsersLanguage()
{
    QVERIFY(QFile::remove(m_folder->filePath(u"glosk.dat"_s)));
    const Outcome german = run({"nat"}, {"LC_ALL=de_DE.UTF-8", "LANGUAGE="});
    QCOMPARE(german.status, 2);
    QVERIFY2(german.errors.startsWith("glosk-lookup: GLOSK.DAT fehlt\n"), german.errors);
    // Without a text the complaint is about the use, although the list is missing too. The test
    // looks for the command to type, which no translation changes, and for the absence of the
    // English "Try", so the French wording itself stays free.
    const Outcome french = run({}, {"LC_ALL=fr_FR.UTF-8", "LANGUAGE="});
    QCOMPARE(french.status, 2);
    QVERIFY2(french.errors.contains("glosk-lookup --help"), french.errors);
    QVERIFY2(!french.errors.contains("Try"), french.errors);
}

// One line more than the grid can count: empty lines, the smallest such list.
void GloskLookupTest::refusesAListOverTheLineLimit()
{
    // Each LF makes one empty line, so the number of bytes is the number of lines.
    writeList(QByteArray(GridLineLimit + 1, '\n'));
    const Outcome over = run({"nat"});
    QCOMPARE(over.status, 2);
    QCOMPARE(over.output, QByteArray());
    QCOMPARE(over.errors,
             "glosk-lookup: File " + QFile::encodeName(m_folder->filePath(u"glosk.dat"_s))
                     + " has more than " + QByteArray::number(GridLineLimit) + " lines.\n");
    // A list of exactly the limit is read: 1 says that nothing was found in it, where a refusal
    // would give 2.
    writeList(QByteArray(GridLineLimit, '\n'));
    QCOMPARE(run({"nat"}).status, 1);
}

// A UTF-16 list is read whole; one of a gigabyte (a sparse file) under an address-space limit that
// leaves the command far less is refused as the window refuses it.
void GloskLookupTest::saysWhenThereIsNoMemoryForTheList()
{
#ifdef GLOSK_SANITIZED
    QSKIP("the address sanitizer maps more address space than the limit allows");
#endif
    const QString list = m_folder->filePath(u"glosk.dat"_s);
    writeList("\xFF\xFEN\0A\0T\0;\0x\0");
    // Growing the file to 1 GiB fills it with zero bytes, which take no room on a disk whose file
    // system supports sparse files.
    QVERIFY(QFile::resize(list, qint64(1) << 30));
    QProcess process;
    // prlimit sets the limit and then starts the command under it: 300 << 20 is 314572800 bytes,
    // less than a third of the list's 1073741824.
    process.start("prlimit", {"--as=" + QString::number(300 << 20), m_program, "nat"});
    QVERIFY(process.waitForFinished(-1));
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    QCOMPARE(process.readAllStandardError(),
             "glosk-lookup: Not enough memory to read file " + QFile::encodeName(list) + ".\n");
    QCOMPARE(process.exitCode(), 2);
}

void GloskLookupTest::completesAcronymsInBash_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QByteArray>("completions");

    // The list has two NAT rows, but the acronym is offered once.
    QTest::newRow("a prefix, each acronym once")
            << QStringList{"na"} << QByteArray("NASA\nNAT\nnato\n");
    // Only the last word is completed; "un" before it adds nothing.
    QTest::newRow("after another text") << QStringList{"un", "nat"} << QByteArray("NAT\nnato\n");
    QTest::newRow("none") << QStringList{"zz"} << QByteArray();
    // An empty word begins every acronym, and offering the whole list would be no help, so nothing
    // is expected.
    QTest::newRow("an empty word") << QStringList{""} << QByteArray();
    QTest::newRow("words of a meaning") << QStringList{"--meaning", "na"} << QByteArray();
    QTest::newRow("an option") << QStringList{"--ex"} << QByteArray("--exact\n");
}

// The completion as bash runs it for the command's words, the last one being completed.
void GloskLookupTest::completesAcronymsInBash()
{
    QFETCH(QStringList, words);
    QFETCH(QByteArray, completions);
    // Bash takes the first argument after the script as $0, here the completion file, and the
    // command and its words as $@. For "un" and "nat" that makes three words, so COMP_CWORD is 2
    // and points at "nat". Without the check for an empty COMPREPLY, printf would print a blank
    // line when there is no completion.
    const QString script = u"source \"$0\"; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); "
                           "_glosk_lookup; [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\\n' "
                           "\"${COMPREPLY[@]}\""_s;
    QProcess bash;
    bash.start("bash", QStringList{"-c", script, QStringLiteral(GLOSK_LOOKUP_COMPLETION), m_program}
                               + words);
    QVERIFY(bash.waitForFinished(-1));
    QCOMPARE(bash.readAllStandardError(), QByteArray());
    QCOMPARE(bash.readAllStandardOutput(), completions);
}

// Runs the tests without a GUI application, so no display is needed. The class is declared in a
// source file, so its moc output has to be included below it.
QTEST_GUILESS_MAIN(GloskLookupTest)
#include "tst_glosklookup.moc"
