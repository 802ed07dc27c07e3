// Which lists show, and in what order, in the window and in the desktop's search: the one beside
// the program, the user's own, those the user names, the system's; the sample only without them.

#include "core/currentlist.h"
#include "core/gridlimits.h"
#include "core/reading/datafilereader.h"
#include "core/reading/listloading.h"
#include "hangguard.h"
#include "listplaces.h"

#include <QSignalSpy>
#include <QTest>

#include <set>

// Runs the same table of list places through two readers: ListLoading, which tells its results by
// signals, and CurrentList, whose cells are asked for directly. For each data row a test lays out
// the lists under a fresh temporary root, points the reader's settings at that root and compares
// the acronyms that come out, in order. The root must be made before settings() is called, since
// every path in them is derived from it.
class ListPlacesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void theWindowShowsEachList_data();
    void theWindowShowsEachList();
    void theDesktopsSearchFindsEachList_data();
    void theDesktopsSearchFindsEachList();

private:
    DataFileReader::Settings settings(int lineLimit) const;

    std::unique_ptr<QTemporaryDir> m_root;
};

void ListPlacesTest::init()
{
    // Runs before each data row too, so lists laid out for one row cannot be found by the next.
    m_root = std::make_unique<QTemporaryDir>();
}

DataFileReader::Settings ListPlacesTest::settings(int lineLimit) const
{
    DataFileReader::Settings settings;
    settings.executablePath = ListPlaces::executable(*m_root);
    settings.genericDataFolders = ListPlaces::dataFolders(*m_root);
    settings.listsFile = ListPlaces::listsFile(*m_root);
    // A row with a limit of 0 gets the grid's own limit; a limit of 3 stays 3.
    settings.lineLimit = lineLimit > 0 ? lineLimit : GridLineLimit;
    return settings;
}

static QStringList acronymsOf(const CellTable &cells)
{
    QStringList acronyms;
    for (qsizetype row = 0; row < cells.count(); ++row)
        acronyms.append(cells.acronym(row));
    return acronyms;
}

void ListPlacesTest::theWindowShowsEachList_data()
{
    ListPlaces::addColumns();
    ListPlaces::addRows();
}

// The rows the loading gives last, and the lists it says are missing or cannot be read: those
// found that are not there, and those whose read failed.
void ListPlacesTest::theWindowShowsEachList()
{
    QFETCH(QStringList, lists);
    QFETCH(QStringList, named);
    QFETCH(int, lineLimit);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, missing);
    ListPlaces::make(*m_root, lists, named);
    ListLoading loading(std::make_unique<DataFileReader>(settings(lineLimit)));
    CellTable shown;
    bool done = false;
    bool listThere = false;
    // A set, so a list noted by both slots counts once, and its paths come out sorted: the missing
    // column has to name them in that order.
    std::set<QString> notRead;
    connect(&loading, &ListLoading::listsFound, this, [&](const ListsFound &found) {
        listThere = found.entry.present;
        for (const ListEntry &list : found.lists) {
            if (!list.entry.present)
                notRead.insert(list.path);
        }
    });
    connect(&loading, &ListLoading::firstRowsRead, this, [&](const CellTable &first, bool areAll) {
        shown = first;
        // With more rows to come this stays false, and the wait goes on until the reports on the
        // lists are in.
        done = areAll;
    });
    // Does not end the wait: the reports, which name the lists that failed, are still needed.
    connect(&loading, &ListLoading::allRowsRead, this, [&](const CellTable &all) { shown = all; });
    connect(&loading, &ListLoading::listsRead, this, [&](const QList<ListReport> &reports) {
        for (const ListReport &report : reports) {
            if (!report.error.isEmpty())
                notRead.insert(report.path);
        }
        done = true;
    });
    // A failure ends the wait too, so the comparisons below show what was reached instead of the
    // time running out.
    connect(&loading, &ListLoading::failed, this, [&] { done = true; });
    // The slots are connected first, as nothing is told before this call.
    loading.windowShown();
    QVERIFY(QTest::qWaitFor([&] { return done; }, HangGuardMilliseconds));
    // With no list there, the rows column is not compared; the row shown has to say so itself.
    if (listThere)
        QCOMPARE(acronymsOf(shown), rows);
    else
        QCOMPARE(shown.meaning(0), "GLOSK.DAT is missing");
    QStringList missingPaths;
    for (const QString &path : missing)
        missingPaths.append(m_root->filePath(path));
    QCOMPARE(QStringList(notRead.begin(), notRead.end()), missingPaths);
}

void ListPlacesTest::theDesktopsSearchFindsEachList_data()
{
    ListPlaces::addColumns();
    ListPlaces::addRows();
}

void ListPlacesTest::theDesktopsSearchFindsEachList()
{
    QFETCH(QStringList, lists);
    QFETCH(QStringList, named);
    QFETCH(int, lineLimit);
    QFETCH(QStringList, rows);
    ListPlaces::make(*m_root, lists, named);
    CurrentList current(settings(lineLimit));
    // Unlike the window's test, this compares the rows column even when no list is there.
    QCOMPARE(acronymsOf(current.cells()), rows);
}

QTEST_GUILESS_MAIN(ListPlacesTest)
#include "tst_listplaces.moc"
