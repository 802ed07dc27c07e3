/*
 * Tests what the main window shows for the data file it finds: the rows of the grid, the status
 * bar and any error box. A test puts an entry in place or leaves the path empty, makes the window,
 * which returns once the reading has ended, and then reads the widgets through the small helpers.
 * The watch for error boxes starts before the window is made, since nobody else would close a box.
 */
#include "fixtures.h"
#include "forms/main.h"
#include "hangguard.h"
#include "widgets/application.h"
#include "widgets/statusbar.h"
#include "widgets/stringgrid.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using Rows = QList<QStringList>;

class FormMainTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fillsTheGridFromTheDataFile_data();
    void fillsTheGridFromTheDataFile();
    void showsPlaceholderRowsWithoutADataFile_data();
    void showsPlaceholderRowsWithoutADataFile();
    void findsTheDataFileInCapitals();
    void findsTheUsersOwnListWhenNoneIsBeside();
    void reportsAnUnreadableDataFileOnceTheWindowShows();

private:
    Rows gridRows() const;
    QString statusText() const;
    QString statusDetail() const;
    void createForm();

    std::unique_ptr<TFormMain> m_form;
    std::unique_ptr<ErrorBoxWatch> m_errorBoxes;
};

// The five rows shown in place of a list; the second holds a single space and not an empty text.
static const Rows PlaceholderRows{{"", "GLOSK.DAT is missing"},
                                  {"", " "},
                                  {"", "You can download this file"},
                                  {"", "from the Korvalheim-site"},
                                  {"", "(click the INFO button above)"}};

void FormMainTest::init()
{
    removeTestDataFile();
    m_errorBoxes = std::make_unique<ErrorBoxWatch>();
}

void FormMainTest::cleanup()
{
    // The window goes first, while the watch can still close a box it might show.
    m_form.reset();
    removeTestDataFile();
    m_errorBoxes.reset();
}

void FormMainTest::createForm()
{
    m_form = createFormMain();
}

Rows FormMainTest::gridRows() const
{
    const auto *grid = m_form->findChild<StringGrid *>("SG");
    Rows rows;
    for (int row = 0; row < grid->rowCount(); ++row)
        rows.append({grid->cell(0, row), grid->cell(1, row)});
    return rows;
}

QString FormMainTest::statusText() const
{
    return m_form->findChild<StatusBar *>("StatusBar1")->panelText(1);
}

QString FormMainTest::statusDetail() const
{
    return m_form->findChild<StatusBar *>("StatusBar1")->panelDetail(1);
}

void FormMainTest::fillsTheGridFromTheDataFile_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<Rows>("rows");

    // Only the first semicolon parts the acronym from its meaning, so A;B;C gives "A" and "B;C". A
    // line without one becomes the ERROR row.
    QTest::newRow("lines") << QByteArray("NASA;Space\r\nA;B;C\r\nbad\r\n")
                           << Rows{{"NASA", "Space"}, {"A", "B;C"}, {"ERROR", "Undefined Acronym"}};
    QTest::newRow("zero bytes") << QByteArray() << Rows{{"", ""}};
}

void FormMainTest::fillsTheGridFromTheDataFile()
{
    QFETCH(QByteArray, data);
    QFETCH(Rows, rows);
    writeTestDataFile(data);
    createForm();
    QCOMPARE(gridRows(), rows);
    // The date that writeTestDataFile() gives the file, as month, day and two-digit year.
    QCOMPARE(statusText(), "Datafile: 3/14/00");
    QCOMPARE(statusDetail(), testDataFilePath());
    QCOMPARE(m_form->findChild<StringGrid *>("SG")->selectedRow(), 0);
    QCOMPARE(m_errorBoxes->shown.size(), 0);
}

void FormMainTest::showsPlaceholderRowsWithoutADataFile_data()
{
    QTest::addColumn<QString>("entry");

    QTest::newRow("nothing") << "nothing";
    QTest::newRow("folder") << "folder";
    QTest::newRow("pipe") << "pipe";
}

void FormMainTest::showsPlaceholderRowsWithoutADataFile()
{
    QFETCH(QString, entry);
    const QByteArray path = QFile::encodeName(testDataFilePath());
    if (entry == "folder")
        QVERIFY(QDir().mkdir(testDataFilePath()));
    else if (entry == "pipe")
        QCOMPARE(mkfifo(path.constData(), 0600), 0);
    createForm();
    QCOMPARE(gridRows(), PlaceholderRows);
    QCOMPARE(statusText(), "GLOSK.DAT is missing");
    const QFileInfo dataFile(testDataFilePath());
    // Each variable is taken as one folder, so the test needs both set, and XDG_DATA_DIRS without
    // a colon-separated list.
    QCOMPARE(statusDetail(),
             QStringList({"No " + dataFile.fileName() + " in these folders:", dataFile.path(),
                          qEnvironmentVariable("XDG_DATA_HOME") + "/glosk",
                          qEnvironmentVariable("XDG_DATA_DIRS") + "/glosk",
                          dataFile.path() + "/sample"})
                     .join(u'\n'));
    QCOMPARE(m_form->findChild<StringGrid *>("SG")->selectedRow(), 0);
    QCOMPARE(m_errorBoxes->shown.size(), 0);
}

void FormMainTest::findsTheDataFileInCapitals()
{
    const QFileInfo exact(testDataFilePath());
    // Needs a file system that tells capitals from small letters, or this would be the exact name
    // itself.
    const QString capitals = exact.dir().filePath(exact.fileName().toUpper());
    QFile file(capitals);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("UN;United Nations\n");
    file.close();
    createForm();
    // Removed before the check, which leaves the test when it fails; init() and cleanup() remove
    // only the exact name.
    QFile::remove(capitals);
    QCOMPARE(gridRows(), (Rows{{"UN", "United Nations"}}));
}

void FormMainTest::findsTheUsersOwnListWhenNoneIsBeside()
{
    QTemporaryDir dataHome;
    const QString list = dataHome.filePath("glosk/" + QFileInfo(testDataFilePath()).fileName());
    QVERIFY(QDir().mkpath(QFileInfo(list).path()));
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("EU;European Union\n");
    file.close();
    const QByteArray testDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    createForm();
    // Put back before the checks, so that a failure does not leave later tests with the temporary
    // folder.
    qputenv("XDG_DATA_HOME", testDataHome);
    QCOMPARE(gridRows(), (Rows{{"EU", "European Union"}}));
    QVERIFY(statusText().startsWith("Datafile: "));
    QCOMPARE(statusDetail(), list);
}

// Nothing is read before the window shows.
void FormMainTest::reportsAnUnreadableDataFileOnceTheWindowShows()
{
    writeTestDataFile("NASA;Space\r\n");
    QVERIFY(QFile::setPermissions(testDataFilePath(), QFileDevice::Permissions()));
    // A process run as root would read the file in spite of its modes. The right is not given back
    // afterwards, and threads started later inherit the loss.
    QVERIFY(holdToFileModes());
    QVERIFY2(!QFile(testDataFilePath()).open(QIODevice::ReadOnly), "the file is still readable");

    m_form = makeFormMain();
    // Gives a reading that started too early the chance to show itself before the checks.
    QCoreApplication::processEvents();
    QCOMPARE(statusText(), "");
    QCOMPARE(m_errorBoxes->shown.size(), 0);

    showAndWaitForDataFile(*m_form);
    QCOMPARE(m_errorBoxes->shown.size(), 1);
    QCOMPARE(m_errorBoxes->shown[0].caption, "Acronym");
    QCOMPARE(m_errorBoxes->shown[0].text, "Cannot open file " + testDataFilePath() + ".");
    // The file is there, so the rows are empty and do not say that it is missing. Its date still
    // shows, since reading that takes no right to read the file itself.
    QCOMPARE(gridRows(), Rows(5, {"", ""}));
    QCOMPARE(statusText(), "Datafile: 3/14/00");
}

int main(int argc, char *argv[])
{
    // QTEST_MAIN would make a plain QApplication; this test runs under the program's own
    // Application class.
    Application app(argc, argv);
    FormMainTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow_datafile.moc"
