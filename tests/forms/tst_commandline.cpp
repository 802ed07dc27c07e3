// glosk --help and glosk --version, the real executable, as a user runs it in a terminal: it
// answers on standard output and ends, with no display and no session bus.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Both tests go through run(), which starts the program and gathers what it wrote and how it
// ended. GLOSK_PROGRAM and GLOSK_VERSION have to be defined as string literals when this is
// compiled.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void answersAsGnuProgramsDo_data();
    void answersAsGnuProgramsDo();
    void namesTheFoldersItLooksIn();
};

struct Answer
{
    QString output;
    QByteArray errors;
    // Stays -1 when the program did not start or did not end normally, which no comparison with 0
    // can mistake for success.
    int status = -1;
};

static Answer run(const QString &program, const QStringList &arguments,
                  const QStringList &environment)
{
    QProcess process;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // These go before the caller's variables are added, so a test could still set one of them
    // itself.
    for (const char *away : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"})
        variables.remove(QString::fromLatin1(away));
    for (const QString &variable : environment)
        variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    process.setProcessEnvironment(variables);
    process.start(program, arguments);
    // There is no time limit here: a program that never ends holds the test up. False comes back
    // when it could not be started.
    if (!process.waitForFinished(-1))
        return {};
    return {QString::fromUtf8(process.readAllStandardOutput()), process.readAllStandardError(),
            process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1};
}

void CommandLineTest::answersAsGnuProgramsDo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("firstLine");

    const QString help = u"Usage: glosk [--help] [--version] [--look-up-selection]"_s;
    // The compiler joins the three literals into one, and the empty one at the end brings the _s
    // that the macro cannot carry.
    const QString version = u"glosk (Glosk) " GLOSK_VERSION ""_s;
    QTest::newRow("help") << QStringList{"--help"} << "" << help;
    QTest::newRow("version") << QStringList{"--version"} << "" << version;
    QTest::newRow("help among other arguments")
            << QStringList{"--list", "x", "--help"} << "" << help;
    // Help wins over the version wherever it stands among the arguments.
    QTest::newRow("help before the version") << QStringList{"--version", "--help"} << "" << help;
    QTest::newRow("help in German")
            << QStringList{"--help"} << "de"
            << u"Aufruf: glosk [--help] [--version] [--look-up-selection]"_s;
    QTest::newRow("help in French")
            << QStringList{"--help"} << "fr"
            << u"Usage\u00a0: glosk [--help] [--version] [--look-up-selection]"_s;
    QTest::newRow("version in German") << QStringList{"--version"} << "de" << version;
}

void CommandLineTest::answersAsGnuProgramsDo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(QString, firstLine);
    // LC_ALL overrides the LANG and LC_ settings of the machine the test runs on, leaving the
    // row's LANGUAGE to choose the translation.
    const Answer answer = run(QStringLiteral(GLOSK_PROGRAM), arguments,
                              {"LANGUAGE=" + language, "LC_ALL=C.UTF-8"});
    QCOMPARE(answer.status, 0);
    QCOMPARE(answer.errors, QByteArray());
    QCOMPARE(answer.output.section(u'\n', 0, 0), firstLine);
    QVERIFY2(answer.output.endsWith(u'\n'), qPrintable(answer.output));
}

// The help names the folders in the order they are looked in, each on a line of its own, as
// paths to copy; for a program installed in a prefix, that prefix's sample last.
void CommandLineTest::namesTheFoldersItLooksIn()
{
    // The program names folders relative to its own place, so a copy in a fresh prefix makes the
    // expected paths known. The prefix is deleted when the test ends.
    QTemporaryDir prefix;
    QVERIFY(QDir(prefix.path()).mkdir(u"bin"_s));
    const QString program = prefix.filePath(u"bin/glosk"_s);
    QVERIFY(QFile::copy(QStringLiteral(GLOSK_PROGRAM), program));
    // None of the /nonexistent folders has to be there: the help names where it would look, not
    // what it found.
    const Answer answer = run(
            program, {"--help"},
            {"XDG_DATA_HOME=/nonexistent/user", "XDG_CONFIG_HOME=/nonexistent/settings",
             "XDG_DATA_DIRS=/nonexistent/system:/nonexistent/shared", "LANGUAGE=", "LC_ALL=C"});
    QCOMPARE(answer.status, 0);
    // The text is matched exactly, its line break included, so rewording or rewrapping the help
    // means changing it here as well.
    const QString heading
            = u"the lists named a line each in /nonexistent/settings/glosk/lists; the samples "
              u"only when there\nis no other list:\n"_s;
    const qsizetype listed = answer.output.indexOf(heading);
    QVERIFY2(listed >= 0, qPrintable(answer.output));
    // The list runs from the end of the heading to the first empty line.
    const QString folders = answer.output.mid(listed + heading.size()).section(u"\n\n"_s, 0, 0);
    // The two entries of XDG_DATA_DIRS give a line each, in their own order, after the program's
    // folder and the user's. The sample folders follow, the one beside the program before the
    // prefix's.
    QCOMPARE(folders.split(u'\n'),
             QStringList({"  " + prefix.filePath(u"bin"_s), u"  /nonexistent/user/glosk"_s,
                          u"  /nonexistent/system/glosk"_s, u"  /nonexistent/shared/glosk"_s,
                          "  " + prefix.filePath(u"bin/sample"_s),
                          "  " + prefix.filePath(u"share/glosk/sample"_s)}));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
