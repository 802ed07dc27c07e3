/*
 * Checks the wording of error messages: errorBoxText adds a full stop to a message depending on
 * its last character, and fileError puts a path into a message in the platform's own form. The
 * first is run once for each message in a table, the second with a single path.
 */
#include "core/apperror.h"

#include <QTest>

class ErrorBoxTextTest : public QObject
{
    Q_OBJECT

private slots:
    void endsErrorMessagesWithAFullStop_data();
    void endsErrorMessagesWithAFullStop();
    void namesAFileAsTheSystemWritesPaths();
};

void ErrorBoxTextTest::endsErrorMessagesWithAFullStop_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");

    QTest::newRow("letter") << "Cannot open file /a/glosk.dat"
                            << "Cannot open file /a/glosk.dat.";
    QTest::newRow("digit") << "Error 5"
                           << "Error 5.";
    // The slash has code 47, just above the full stop's 46, and the hyphen below has 45: the pair
    // pins the boundary on both sides.
    QTest::newRow("slash, above '.'") << "path/"
                                      << "path/.";
    QTest::newRow("full stop") << "Done."
                               << "Done.";
    QTest::newRow("hyphen, below '.'") << "a -"
                                       << "a -";
    QTest::newRow("exclamation mark") << "Stop!"
                                      << "Stop!";
    QTest::newRow("blank") << "a "
                           << "a ";
    QTest::newRow("accented letter") << "caf\u00e9"
                                     << "caf\u00e9.";
    // With no last character to look at, the text stays empty rather than becoming a lone full
    // stop.
    QTest::newRow("empty") << ""
                           << "";
}

void ErrorBoxTextTest::endsErrorMessagesWithAFullStop()
{
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(errorBoxText(message), text);
}

void ErrorBoxTextTest::namesAFileAsTheSystemWritesPaths()
{
    // The path goes in with forward slashes; only on Windows do they come out as backslashes.
    const AppError error = fileError("Cannot open file %1", "C:/Users/u/glosk.dat");
#if defined(Q_OS_WIN)
    QCOMPARE(error.message(), "Cannot open file C:\\Users\\u\\glosk.dat");
#else
    QCOMPARE(error.message(), "Cannot open file C:/Users/u/glosk.dat");
#endif
}

QTEST_GUILESS_MAIN(ErrorBoxTextTest)
#include "tst_errorboxtext.moc"
