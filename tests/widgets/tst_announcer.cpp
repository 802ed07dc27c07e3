// What a screen reader is told of the rows that keys in the search box select, as Qt hands it on
// to the screen reader: run with Qt's accessibility active (see accessibility.sh).

#include "focuskeys.h"
#include "hangguard.h"
#include "widgets/acronymfinder.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

// The name the announcer shows with, each time it shows as a notification.
static QStringList announced;

static void noteAnnouncements(QAccessibleEvent *event)
{
    QAccessibleInterface *shown = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && shown
        && shown->role() == QAccessible::Notification)
        announced << shown->text(QAccessible::Name);
}

class AnnouncerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void tellsTheRowAKeyInTheBoxSelects_data();
    void tellsTheRowAKeyInTheBoxSelects();

private:
    std::unique_ptr<AcronymFinder> m_finder;
};

// Qt's accessibility turns active once it has reached the session's accessibility bus.
void AnnouncerTest::initTestCase()
{
    QAccessible::installUpdateHandler(noteAnnouncements);
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), HangGuardMilliseconds);
}

void AnnouncerTest::cleanup()
{
    m_finder.reset();
    announced.clear();
}

void AnnouncerTest::tellsTheRowAKeyInTheBoxSelects_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("told");

    const QString nato = "NATO North Atlantic Treaty Organization";
    const QString nasa = "NASA National Aeronautics and Space Administration";
    QTest::newRow("Enter") << "n, a, Return" << QStringList{nato};
    QTest::newRow("Enter, nothing found") << "x, Return" << QStringList();
    QTest::newRow("Enter, the selected row the only match") << "n, a, s, Return" << QStringList();
    QTest::newRow("Down, then Up") << "Down, Up" << QStringList{nato, nasa};
    QTest::newRow("Up on the first row") << "Up" << QStringList();
    QTest::newRow("a row without an acronym") << "PgDown" << QStringList{"no acronym here"};
    QTest::newRow("keys in the grid") << "Tab, Down, Down" << QStringList();
    QTest::newRow("Enter while the rows load")
            << "hold, n, a, Return, Down" << QStringList{nato, "UN United Nations"};
}

// Told once, while the focus stays in the box; keys in the grid, which tells of its own focus,
// are not told again.
void AnnouncerTest::tellsTheRowAKeyInTheBoxSelects()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, told);
    const bool held = keys.startsWith("hold, ");
    const CellTable rows(LineList("NASA;National Aeronautics and Space Administration\r\n"
                                  "NATO;North Atlantic Treaty Organization\r\n"
                                  "UN;United Nations\r\n"
                                  ";no acronym here\r\n"));
    m_finder = std::make_unique<AcronymFinder>();
    m_finder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_finder.get(), HangGuardMilliseconds));
    m_finder->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_finder.get(), HangGuardMilliseconds));
    QVERIFY(m_finder->Edit1->hasFocus());
    announced.clear();
    QSignalSpy rowsIn(m_finder.get(), &AcronymFinder::rowsIn);
    if (!held) {
        m_finder->FillGrid(rows, true);
        QVERIFY(rowsIn.wait(HangGuardMilliseconds));
    }
    sendKeysToTheFocus(held ? keys.mid(6) : keys);
    if (held) {
        m_finder->FillGrid(rows, true);
        QVERIFY(rowsIn.wait(HangGuardMilliseconds));
    }
    QCOMPARE(announced, told);
}

QTEST_MAIN(AnnouncerTest)
#include "tst_announcer.moc"
