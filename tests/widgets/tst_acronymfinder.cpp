// The search box and the grid with lists in memory: the search, the keys that move the selection,
// where keys take the focus, and keys pressed while the rows load.

#include "core/gridlimits.h"
#include "focuskeys.h"
#include "hangguard.h"
#include "numberedlines.h"
#include "searchcases.h"
#include "widgets/acronymfinder.h"
#include "widgets/firstexposure.h"
#include "widgets/stringgrid.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

using Rows = QList<int>;

// What a user sees once the keys have acted.
struct Outcome
{
    // The row and the row at the top of the view both count: the same selection reached by another
    // way of scrolling is a different outcome.
    int selectedRow;
    int topRow;
    QString searchText;
    // The object name of the window's focus widget, such as "Edit1" or "SG", and empty when it has
    // none.
    QString focus;

    // Compares the members in order. QCOMPARE needs it for two outcomes.
    bool operator==(const Outcome &) const = default;
};

// QCOMPARE calls this to print both outcomes when they differ. Without it a failure would say only
// that they are not the same.
QT_BEGIN_NAMESPACE
char *toString(const Outcome &outcome)
{
    // The last arg() fills %3 and %4 in one pass, so a search text that itself holds "%4" is
    // printed as it is. The returned array is allocated for QCOMPARE, which frees it.
    return QTest::toString(QStringLiteral("row %1, top row %2, search text \"%3\", focus %4")
                                   .arg(outcome.selectedRow)
                                   .arg(outcome.topRow)
                                   .arg(outcome.searchText, outcome.focus));
}
QT_END_NAMESPACE

class AcronymFinderTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and after each of its data rows, so every case
    // opens its own window.
    void cleanup();
    void entersSearchTextInCapitals();
    void enterSelectsTheNextMatchingRow_data();
    void enterSelectsTheNextMatchingRow();
    void enterVisitsTheRowsTheTextMatches_data();
    void enterVisitsTheRowsTheTextMatches();
    void keypadEnterSearchesToo();
    void searchesOnFromARowClickedInTheGrid();
    void keysMoveTheSelection_data();
    void keysMoveTheSelection();
    void pageDownKeepsTheLastVisibleRowInView();
    void keysLeaveTheTextCursorAlone_data();
    void keysLeaveTheTextCursorAlone();
    void typingInTheGridGoesToTheSearchBox();
    void copyInTheSearchBoxCopiesItsText();
    void keysTakeTheFocusToTheSearchBox_data();
    void keysTakeTheFocusToTheSearchBox();
    void keysWhileTheRowsLoadActAsWithTheRowsIn_data();
    void keysWhileTheRowsLoadActAsWithTheRowsIn();
    void typingActsAtOnceWhileTheRowsLoad();
    void theBusyGridTakesNoInput();
    void theFirstRowsShowWhileTheOthersLoad();
    void theKeysActOnceALoadingEndsWithoutRows();
    void enterWaitsForEveryList();
    void theWindowsFirstExposureIsToldBeforeItsFirstPaint();
    void showsWhatTheDesktopChoseAsIfTyped_data();
    void showsWhatTheDesktopChoseAsIfTyped();
    void keepsTheBoxsRulesForACallsText_data();
    void keepsTheBoxsRulesForACallsText();

private:
    void openLookup(const QByteArray &list);
    void openLookupWithTheRowsHeldBack(const QByteArray &list);
    void letTheRowsIn();
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString &text);
    // Runs a sequence in a window of its own and tells how it ends, with the rows let in either
    // before the keys or after them.
    Outcome outcomeOf(const QString &sequence, bool rowsHeldBack);
    void sendToTheWindow(const QString &step);
    void clickRow(int row, Qt::MouseButton button, bool twice = false);
    Outcome outcome() const;

    // Owns the window. The three pointers below point into it, are set when a lookup opens, and
    // are not valid after m_finder is reset.
    std::unique_ptr<AcronymFinder> m_finder;
    // The rows that come in once the test lets them.
    CellTable m_heldRows;
    QWindow *m_window = nullptr;
    QLineEdit *m_edit = nullptr;
    StringGrid *m_grid = nullptr;
};

// The list's rows come when the test lets them in, all at once.
void AcronymFinderTest::openLookupWithTheRowsHeldBack(const QByteArray &list)
{
    m_finder = std::make_unique<AcronymFinder>();
    m_finder->resize(550, 300);
    m_heldRows = CellTable(LineList(list));
    m_finder->show();
    QApplication::setActiveWindow(m_finder.get());
    QVERIFY(QTest::qWaitForWindowActive(m_finder.get(), HangGuardMilliseconds));
    // The window has a native handle only once it has been shown, so this comes after show().
    // Events sent to it are routed by Qt to the widget concerned, as real input is.
    m_window = m_finder->windowHandle();
    m_edit = m_finder->Edit1;
    m_grid = m_finder->SG;
    // The box has the focus from the start, without a click or a Tab. Tests that send keys to the
    // window rely on it.
    QVERIFY(m_edit->hasFocus());
}

void AcronymFinderTest::letTheRowsIn()
{
    // rowsIn must come from the event loop after FillGrid() has returned: wait() counts only
    // signals that arrive while it waits. The true below says that these are all the rows, which
    // ends the busy state.
    QSignalSpy rowsIn(m_finder.get(), &AcronymFinder::rowsIn);
    m_finder->FillGrid(m_heldRows, true);
    QVERIFY(rowsIn.wait(HangGuardMilliseconds));
}

void AcronymFinderTest::openLookup(const QByteArray &list)
{
    openLookupWithTheRowsHeldBack(list);
    letTheRowsIn();
}

// Sends the key straight to the box, whatever has the focus. To test where the focus leads a key,
// use sendToTheWindow() or sendKeysToTheFocus() instead.
void AcronymFinderTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_edit, key, modifiers);
}

// Types text into the search box a character at a time, letters beyond ASCII included.
void AcronymFinderTest::type(const QString &text)
{
    // The event is built by hand because the box inserts the event's text, and that can be any
    // QChar, such as É or Ω. It goes to the box even when the grid has the focus.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(m_edit, &press);
    }
}

void AcronymFinderTest::cleanup()
{
    m_finder.reset();
    m_heldRows = {};
}

void AcronymFinderTest::entersSearchTextInCapitals()
{
    openLookup("NASA;x\r\n");
    type("nsa");
    QCOMPARE(m_edit->text(), "NSA");
    // The text cursor stands between N and S. The "a" must go in there and leave the cursor behind
    // it, at 2: turning the text into capitals must not send the cursor to the end.
    m_edit->setCursorPosition(1);
    type("a");
    QCOMPARE(m_edit->text(), "NASA");
    QCOMPARE(m_edit->cursorPosition(), 2);
    // Pasted text turns into capitals too, accents kept. Three characters go in at 2, so the
    // cursor ends at 2 + 3 = 5.
    QApplication::clipboard()->setText(u"été"_s);
    m_edit->paste();
    QCOMPARE(m_edit->text(), u"NAÉTÉSA"_s);
    QCOMPARE(m_edit->cursorPosition(), 5);
}

void AcronymFinderTest::enterSelectsTheNextMatchingRow_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("startRow");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Rows>("afterEachEnter");

    // Rows count from 0: NASA 0, NATO 1, NAB 2, UN 3. Three of them begin with NA.
    const QByteArray nasaNatoNabUn = "NASA;a\r\nNATO;b\r\nNAB;c\r\nUN;d\r\n";
    // The search starts below the selected row: from 0 it finds 1, then 2, then passes UN and
    // wraps to 0, then finds 1 again.
    QTest::newRow("cycle, wrapping") << nasaNatoNabUn << 0 << "na" << Rows{1, 2, 0, 1};
    // From row 2 the search passes row 3 and wraps to 0.
    QTest::newRow("start after the selected row") << nasaNatoNabUn << 2 << "NA" << Rows{0, 1};
    // The search goes round the whole list and comes back to the row it started from, so the
    // selection stays.
    QTest::newRow("the only match is selected")
            << QByteArray("UN;a\r\nNASA;b\r\nEU;c\r\n") << 1 << "NAS" << Rows{1, 1};
    QTest::newRow("a single row") << QByteArray("NASA;a\r\n") << 0 << "NA" << Rows{0};
    QTest::newRow("no match") << nasaNatoNabUn << 1 << "NX" << Rows{1};
    QTest::newRow("cell in lower case") << QByteArray("UN;a\r\nnasa;b\r\n") << 0 << "NA" << Rows{1};
    QTest::newRow("cell shorter than the text")
            << QByteArray("UN;a\r\nNA;b\r\n") << 0 << "NAS" << Rows{0};
    // The blank counts as part of the text: "NA " begins "NA S" in row 2 but not "NAS" in row 1.
    QTest::newRow("trailing blank")
            << QByteArray("X;a\r\nNAS;b\r\nNA S;c\r\n") << 0 << "na " << Rows{2, 2};
    // The text is compared with the acronym alone, here "NA", not with the line it was read from,
    // which does begin with "NA;b".
    QTest::newRow("separator in the text")
            << QByteArray("X;a\r\nNA;b;c\r\n") << 0 << "na;b" << Rows{0};
    QTest::newRow("meaning not searched")
            << QByteArray("X;NASA\r\nY;b\r\n") << 0 << "NA" << Rows{0};
    // Every acronym begins with an empty text, yet Enter must not move the selection then.
    QTest::newRow("empty box") << QByteArray("X;a\r\nNASA;b\r\n") << 0 << "" << Rows{0};
    // A line without a separator still becomes a row, and its first cell can be found by typing
    // "err".
    QTest::newRow("error rows") << QByteArray("X;a\r\nno separator\r\n") << 0 << "err" << Rows{1};
    QTest::newRow("rows without acronyms")
            << QByteArray(";GLOSK.DAT is missing\r\n; \r\n") << 0 << "g" << Rows{0};
    // The accent counts: row 0, ETE, is not a match, so the second Enter stays on row 1. The next
    // case has the same list in UTF-8 and must end the same way.
    QTest::newRow("accented, Windows-1252")
            << QByteArray("ETE;a\r\n\xC9T\xC9;b\r\n") << 0 << u"été"_s << Rows{1, 1};
    QTest::newRow("accented, UTF-8")
            << QByteArray("ETE;a\r\n\xC3\x89T\xC3\x89;b\r\n") << 0 << u"été"_s << Rows{1, 1};
    // The reverse of the two cases above: ETE passes over ÉTÉ in row 1 and stops at row 2.
    QTest::newRow("unaccented text, accented cell")
            << QByteArray("X;a\r\n\xC3\x89T\xC3\x89;b\r\nETE;c\r\n") << 0 << "ete" << Rows{2};
    // Ω has no place in Windows-1252. It must find nothing, rather than be turned into some other
    // character that a row happens to begin with.
    QTest::newRow("character outside Windows-1252")
            << QByteArray("X;a\r\n\x1A;b\r\n\xC9;c\r\n") << 0 << u"Ω"_s << Rows{0};
}

void AcronymFinderTest::enterSelectsTheNextMatchingRow()
{
    QFETCH(QByteArray, data);
    QFETCH(int, startRow);
    QFETCH(QString, typed);
    QFETCH(Rows, afterEachEnter);
    openLookup(data);
    // Set before the typing, and the first Enter counts from here, so a case fails too if typing
    // alone were to move the selection to another start.
    m_grid->setSelectedRow(startRow);
    type(typed);
    for (const int row : afterEachEnter) {
        press(Qt::Key_Return);
        QCOMPARE(m_grid->selectedRow(), row);
    }
    QVERIFY(m_edit->hasFocus());
}

void AcronymFinderTest::enterVisitsTheRowsTheTextMatches_data()
{
    SearchCases::addCases();
}

// From a row that matches nothing, Enter after Enter until a row comes again: the rows visited.
void AcronymFinderTest::enterVisitsTheRowsTheTextMatches()
{
    QFETCH(QString, text);
    QFETCH(SearchCases::Rows, boxRows);
    openLookup(SearchCases::list());
    // Starting on a row that is no match gives the loop a sure sign: if Enter leaves the selection
    // here, the text was not found.
    m_grid->setSelectedRow(SearchCases::RowMatchingNothing);
    m_edit->insert(text);
    SearchCases::Rows visited;
    // Ends when nothing is found or when the search has wrapped to a row already visited. The list
    // is finite, so one of the two must come.
    for (;;) {
        press(Qt::Key_Return);
        const int row = m_grid->selectedRow();
        if (row == SearchCases::RowMatchingNothing || visited.contains(row))
            break;
        visited.append(row);
    }
    // The visits begin below the start row and wrap, so their order depends on where they began.
    // Sorting leaves just the question of which rows match.
    std::sort(visited.begin(), visited.end());
    QCOMPARE(visited, boxRows);
}

void AcronymFinderTest::keypadEnterSearchesToo()
{
    openLookup("NASA;a\r\nUN;b\r\nNATO;c\r\n");
    type("NA");
    // Qt gives the keypad's Enter a key code of its own, Key_Enter, while the main one is
    // Key_Return. The box must take both.
    press(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(m_grid->selectedRow(), 2);
    QVERIFY(m_edit->hasFocus());
}

void AcronymFinderTest::searchesOnFromARowClickedInTheGrid()
{
    openLookup("NASA;a\r\nNATO;b\r\nNAB;c\r\nUN;d\r\n");
    // The model's index takes the row first, then the column: row 2, in the column of the
    // meanings.
    const QRect nab = m_grid->visualRect(m_grid->model()->index(2, 1));
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, nab.center());
    QCOMPARE(m_grid->selectedRow(), 2);
    // The click may have moved the focus, but type() and press() go straight to the box. The
    // search goes on below row 2, passes UN and wraps to row 0.
    type("NA");
    press(Qt::Key_Return);
    QCOMPARE(m_grid->selectedRow(), 0);
}

void AcronymFinderTest::keysMoveTheSelection_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("to");

    // 100 rows, 14 fully visible: a page is 13 rows. The core's tests hold every case of the
    // steps; these show the search box wiring them to the grid.
    QTest::newRow("Down") << 5 << Qt::Key_Down << 6;
    QTest::newRow("Up on the first row") << 0 << Qt::Key_Up << 0;
    // 20 + 13 = 33.
    QTest::newRow("Page Down") << 20 << Qt::Key_PageDown << 33;
    // 10 - 13 would be above the list, so the selection stops at row 0.
    QTest::newRow("Page Up near the top") << 10 << Qt::Key_PageUp << 0;
}

void AcronymFinderTest::keysMoveTheSelection()
{
    QFETCH(int, from);
    QFETCH(Qt::Key, key);
    QFETCH(int, to);
    openLookup(numberedLines(100));
    // Fourteen rows of 18 pixels and the frame above and below them. The page size follows from
    // this height, so the expected rows hold only with it.
    m_grid->setFixedHeight(14 * 18 + 2 * m_grid->frameWidth());
    // The new height may reach the grid's layout only through the event loop, so the test waits
    // for it before it presses a key whose step depends on the page.
    QTRY_COMPARE_WITH_TIMEOUT(m_grid->visibleRowCount(), 14, HangGuardMilliseconds);
    m_grid->setSelectedRow(from);
    press(key);
    QCOMPARE(m_grid->selectedRow(), to);
    QVERIFY(m_edit->hasFocus());
}

void AcronymFinderTest::pageDownKeepsTheLastVisibleRowInView()
{
    openLookup(numberedLines(100));
    // The 5 extra pixels show a strip of a fifteenth row, which must not count as visible: the
    // page stays 13 rows.
    m_grid->setFixedHeight(14 * 18 + 5 + 2 * m_grid->frameWidth());
    QTRY_COMPARE_WITH_TIMEOUT(m_grid->visibleRowCount(), 14, HangGuardMilliseconds);
    press(Qt::Key_PageDown);
    // Rows 0 to 13 are in full view, so row 13 is reached without scrolling.
    QCOMPARE(m_grid->selectedRow(), 13);
    QCOMPARE(m_grid->topRow(), 0);
    press(Qt::Key_PageDown);
    // 13 + 13 = 26. The view now runs from 13 to 26, so the row that was last on the old page is
    // first on the new one.
    QCOMPARE(m_grid->selectedRow(), 26);
    QCOMPARE(m_grid->topRow(), 13);
}

void AcronymFinderTest::keysLeaveTheTextCursorAlone_data()
{
    // The row is where the selection must be after the key, starting from row 5. The modifiers are
    // wrapped in Qt::KeyboardModifiers because a value must have exactly the type of its column.
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("row");

    QTest::newRow("Down") << Qt::Key_Down << Qt::KeyboardModifiers() << 6;
    QTest::newRow("Up") << Qt::Key_Up << Qt::KeyboardModifiers() << 4;
    QTest::newRow("Shift+Down") << Qt::Key_Down << Qt::KeyboardModifiers(Qt::ShiftModifier) << 6;
    QTest::newRow("Shift+Up") << Qt::Key_Up << Qt::KeyboardModifiers(Qt::ShiftModifier) << 4;
    QTest::newRow("Ctrl+Down") << Qt::Key_Down << Qt::KeyboardModifiers(Qt::ControlModifier) << 6;
    QTest::newRow("Ctrl+Up") << Qt::Key_Up << Qt::KeyboardModifiers(Qt::ControlModifier) << 4;
    // A page is 13 rows with 14 in view, so the selection ends on row 18.
    QTest::newRow("Page Down") << Qt::Key_PageDown << Qt::KeyboardModifiers() << 5 + 13;
}

void AcronymFinderTest::keysLeaveTheTextCursorAlone()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, row);
    openLookup(numberedLines(100));
    m_grid->setFixedHeight(14 * 18 + 2 * m_grid->frameWidth());
    QTRY_COMPARE_WITH_TIMEOUT(m_grid->visibleRowCount(), 14, HangGuardMilliseconds);
    m_grid->setSelectedRow(5);
    type("abcd");
    // The cursor goes from 4 to 2, into the middle of the text. At either end, a key that sends
    // the cursor there would go unnoticed.
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    press(key, modifiers);
    QCOMPARE(m_grid->selectedRow(), row);
    QCOMPARE(m_edit->text(), "ABCD");
    QCOMPARE(m_edit->cursorPosition(), 2);
    // Shift with a key that moves the text cursor would also select text, so this matters for the
    // Shift cases.
    QVERIFY(!m_edit->hasSelectedText());
    QVERIFY(m_edit->hasFocus());
}

void AcronymFinderTest::typingInTheGridGoesToTheSearchBox()
{
    openLookup("NASA;a\r\nUN;b\r\nNATO;c\r\n");
    m_grid->setFocus();
    // The "n" goes to the grid, which passes it on along with the focus. The "a" then goes to the
    // box itself. Neither may be lost or come twice.
    sendKeysToTheFocus("n, a");
    QCOMPARE(m_edit->text(), "NA");
    QVERIFY(m_edit->hasFocus());
    QCOMPARE(m_grid->selectedRow(), 0);
    press(Qt::Key_Return);
    QCOMPARE(m_grid->selectedRow(), 2);

    // Keys that move the selection are the grid's own: they act there, from row 2 to row 1, and
    // leave both the focus and the search text alone.
    m_grid->setFocus();
    QTest::keyClick(m_grid, Qt::Key_Up);
    QCOMPARE(m_grid->selectedRow(), 1);
    QVERIFY(m_grid->hasFocus());
    QCOMPARE(m_edit->text(), "NA");
}

void AcronymFinderTest::copyInTheSearchBoxCopiesItsText()
{
    openLookup("NASA;a\r\nUN;b\r\n");
    type("nas");
    m_edit->selectAll();
    // Cleared first, so that text left by an earlier copy cannot pass for this one.
    QApplication::clipboard()->clear();
    press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), "NAS");
}

void AcronymFinderTest::keysTakeTheFocusToTheSearchBox_data()
{
    // The focus columns hold object names: "SG" is the grid and "Edit1" the search box. In
    // textAfter, "N" means the old XM was replaced and "XMN" that the key was added to it.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<QString>("textAfter");

    QTest::newRow("typing in the grid starts a new search text") << "SG"
                                                                 << "n"
                                                                 << "Edit1"
                                                                 << "N";
    QTest::newRow("Tab back into the box, typing") << "SG"
                                                   << "Tab, n"
                                                   << "Edit1"
                                                   << "N";
    QTest::newRow("Escape in the grid, typing") << "SG"
                                                << "Esc, n"
                                                << "Edit1"
                                                << "N";
    QTest::newRow("Ctrl+F in the grid") << "SG"
                                        << "Ctrl+F, n"
                                        << "Edit1"
                                        << "N";
    QTest::newRow("Ctrl+L in the grid") << "SG"
                                        << "Ctrl+L, n"
                                        << "Edit1"
                                        << "N";
    // End puts the cursor behind the text and drops any selection, so it must be Ctrl+F that
    // selects the text the "n" replaces.
    QTest::newRow("Ctrl+F in the box") << "Edit1"
                                       << "End, Ctrl+F, n"
                                       << "Edit1"
                                       << "N";
    QTest::newRow("Ctrl+L in the box") << "Edit1"
                                       << "End, Ctrl+L, n"
                                       << "Edit1"
                                       << "N";
    QTest::newRow("Escape in the box does nothing") << "Edit1"
                                                    << "Esc, n"
                                                    << "Edit1"
                                                    << "XMN";
    QTest::newRow("Shift+Tab to the grid") << "Edit1"
                                           << "Shift+Tab"
                                           << "SG"
                                           << "XM";
}

// The search box holds XM, its text cursor at the end, when the keys come.
void AcronymFinderTest::keysTakeTheFocusToTheSearchBox()
{
    QFETCH(QString, focus);
    QFETCH(QString, keys);
    QFETCH(QString, focusAfter);
    QFETCH(QString, textAfter);
    openLookup("NASA;a\r\nUN;b\r\n");
    type("xm");
    // The widget is found by its object name, so the names in the data must match those in the
    // window.
    m_finder->findChild<QWidget *>(focus)->setFocus();
    sendKeysToTheFocus(keys);
    QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
    QCOMPARE(m_edit->text(), textAfter);
}

// Shared by the tests below that need a list much longer than the view.
static constexpr int RowCount = 300;

// R0 to R299, with acronyms beginning NA at rows 3, 120 and 280, and NAT at 120.
static QByteArray listOfThreeNas()
{
    return numberedLines(RowCount, {{3, "NA3"}, {120, "NAT120"}, {280, "NA280"}});
}

void AcronymFinderTest::keysWhileTheRowsLoadActAsWithTheRowsIn_data()
{
    QTest::addColumn<QString>("sequence");

    QTest::newRow("Enter") << "type na, Return";
    // The matches in turn: rows 3, 120 and 280.
    QTest::newRow("Enter, past the first match") << "type na, Return, Return, Return";
    // NA finds row 3, NAT goes on to row 120, and NA again goes on to row 280.
    QTest::newRow("Enter, edit, Enter") << "type na, Return, type t, Return, Backspace, Return";
    QTest::newRow("Enter with nothing found") << "type nx, Return";
    QTest::newRow("step keys") << "PgDown, PgDown, PgUp, Up, Down, Down";
    // Far enough down to scroll, so the top row is compared as well as the selected one.
    QTest::newRow("far down") << "PgDown, PgDown, PgDown, PgDown, PgDown, PgDown, "
                                 "PgDown, PgDown, PgDown, PgDown, PgDown, PgDown, "
                                 "PgDown, PgDown, PgDown, PgDown, PgDown, PgDown, Down";
    // Four steps lead to row 4, just past the match in row 3, so Enter must go on to row 120. An
    // Enter that ran before the steps would stop at row 3.
    QTest::newRow("step, then Enter") << "Down, Down, Down, Down, type na, Return";
    QTest::newRow("Ctrl+F, then a new text") << "type xy, Ctrl+F, type na, Return, Down";
    // Enter must search for the text as it was when pressed. NA finds row 3 and Down leads to row
    // 4. If the waiting Enter used the later text, NA2, it would find NA280 in row 280 instead.
    QTest::newRow("Enter, then typing") << "type na, Return, Down, type 2";
    QTest::newRow("a row chosen") << "chosen 120 NAT120 row 120, Return";
    // The chosen row replaces the X in the box with NA280. Down then leads to row 281, and Enter
    // searches for NA280, wraps and comes back to row 280.
    QTest::newRow("keys, a row chosen, keys")
            << "PgDown, type x, chosen 280 NA280 row 280, Down, Return";
    // The search starts at the top and finds row 3, whatever Down did before, and Enter goes on to
    // row 120.
    QTest::newRow("a search") << "Down, search na, Return";
}

void AcronymFinderTest::keysWhileTheRowsLoadActAsWithTheRowsIn()
{
    QFETCH(QString, sequence);
    // The run with the rows in gives the expected outcome, so the data needs no row numbers and
    // does not depend on how many rows fit in the window.
    const Outcome withRowsIn = outcomeOf(sequence, false);
    const Outcome held = outcomeOf(sequence, true);
    QCOMPARE(held, withRowsIn);
}

Outcome AcronymFinderTest::outcomeOf(const QString &sequence, bool rowsHeldBack)
{
    openLookupWithTheRowsHeldBack(listOfThreeNas());
    if (!rowsHeldBack)
        letTheRowsIn();
    // Steps are separated by commas, so a text to type cannot hold one.
    for (const QString &step : sequence.split(u',', Qt::SkipEmptyParts))
        sendToTheWindow(step.trimmed());
    // Keys that waited act during this call, so the outcome is read only after it.
    if (rowsHeldBack)
        letTheRowsIn();
    const Outcome result = outcome();
    // Closes this window, so that the next run does not open beside one that still has the focus.
    m_finder.reset();
    return result;
}

// A step: "type TEXT", or a key as QKeySequence names it, sent to the window; or what the desktop
// asks: "chosen ROW ACRONYM MEANING" or "search TEXT".
void AcronymFinderTest::sendToTheWindow(const QString &step)
{
    if (step.startsWith("chosen ")) {
        // "chosen 120 NAT120 row 120" becomes row 120, acronym "NAT120" and meaning "row 120". The
        // meaning may hold blanks, the acronym may not.
        const QStringList chosen = step.split(u' ');
        m_finder->showChosenRow({chosen[1].toInt(), chosen[2], chosen.mid(3).join(u' ')});
        return;
    }
    if (step.startsWith("search ")) {
        m_finder->searchFromTheTop(step.mid(7));
        return;
    }
    if (step.startsWith("type ")) {
        // Sent to the window rather than to the box, so the characters go wherever the focus is.
        // Suited to plain Latin text only, unlike type().
        for (const QChar c : step.mid(5))
            QTest::keyClick(m_window, c.toLatin1());
        return;
    }
    const QKeyCombination key = QKeySequence(step)[0];
    // A misspelt key name in the data fails here, instead of sending a key that does nothing.
    QVERIFY2(key.key() != Qt::Key_unknown, qPrintable(step));
    QTest::keyClick(m_window, key.key(), key.keyboardModifiers());
}

Outcome AcronymFinderTest::outcome() const
{
    // The window's own focus widget, which is known even while another window is active.
    const QWidget *focus = m_finder->focusWidget();
    return {m_grid->selectedRow(), m_grid->topRow(), m_edit->text(),
            focus ? focus->objectName() : QString()};
}

void AcronymFinderTest::typingActsAtOnceWhileTheRowsLoad()
{
    openLookupWithTheRowsHeldBack(listOfThreeNas());
    // ABC, then X in front: XABC. End and Left put the cursor before C, Backspace takes B away,
    // and Y goes in: XAYC. The edits and cursor moves must act in this order, without waiting for
    // the rows.
    for (const char *step : {"type abc", "Home", "type x", "End", "Left", "Backspace", "type y"})
        sendToTheWindow(step);
    QCOMPARE(m_edit->text(), "XAYC");
    QCOMPARE(m_grid->selectedRow(), 0);
}

// At the place of a row as the grid shows it.
void AcronymFinderTest::clickRow(int row, Qt::MouseButton button, bool twice)
{
    const int rowHeight = GridRowHeight;
    // A point in the second column, halfway down the row. It counts from the top of the view, so
    // it is right only while row 0 is the top row.
    const QPoint inGrid(m_grid->columnWidth(0) + 20, row * rowHeight + rowHeight / 2);
    // Clicks go to the window at the matching place, so that Qt chooses the widget to receive
    // them, as it does for a user's click.
    const QPoint place = m_grid->viewport()->mapTo(m_finder.get(), inGrid);
    if (twice)
        QTest::mouseDClick(m_window, button, {}, place);
    else
        QTest::mouseClick(m_window, button, {}, place);
}

// A click, a double click, the wheel, the scroll bar, Tab, a key and a right click on the grid
// change nothing while it is busy, and nothing of them acts later; then it works as always.
void AcronymFinderTest::theBusyGridTakesNoInput()
{
    openLookupWithTheRowsHeldBack(listOfThreeNas());
    QCOMPARE(m_grid->cursor().shape(), Qt::BusyCursor);
    clickRow(3, Qt::LeftButton);
    clickRow(2, Qt::LeftButton, true);
    const QPoint inGrid = m_grid->viewport()->mapTo(m_finder.get(), QPoint(20, 20));
    // One notch of the wheel downwards, which would scroll a grid that takes input.
    QWheelEvent wheel(inGrid, m_window->mapToGlobal(QPointF(inGrid)), {}, QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_window, &wheel);
    QScrollBar *bar = m_grid->verticalScrollBar();
    // Three quarters of the way down the bar, where a click would normally scroll by a page.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() * 3 / 4));
    sendToTheWindow("Tab");
    // Sent to the grid directly, since the Tab before it must not have moved the focus there.
    QTest::keyClick(m_grid, Qt::Key_End, Qt::ControlModifier);
    clickRow(4, Qt::RightButton);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    const Outcome untouched{0, 0, "", "Edit1"};
    QCOMPARE(outcome(), untouched);

    letTheRowsIn();
    // Once more after the rows are in: input to the busy grid must be dropped, not kept for later
    // as the keys in the box are.
    QCOMPARE(outcome(), untouched);
    QCOMPARE_NE(m_grid->cursor().shape(), Qt::BusyCursor);
    // Shows that clickRow() does hit the rows, so the clicks above went without effect because the
    // grid was busy.
    clickRow(5, Qt::LeftButton);
    QCOMPARE(outcome(), (Outcome{5, 0, "", "SG"}));
}

// The first rows show at once, and take no key: Enter waits for all rows.
void AcronymFinderTest::theFirstRowsShowWhileTheOthersLoad()
{
    openLookupWithTheRowsHeldBack(numberedLines(5, {{1, "NAB"}, {4, "NAC"}}));
    // The false says that more rows are to come: these two show, but the grid stays busy.
    m_finder->FillGrid(CellTable(LineList(numberedLines(2, {{1, "NAB"}}))), false);
    QCOMPARE(m_grid->rowCount(), 2);
    // cell() takes the column first, then the row: the acronym in row 1.
    QCOMPARE(m_grid->cell(0, 1), "NAB");
    QVERIFY(m_grid->isBusy());
    type("na");
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    // Both presses of Enter are still waiting.
    QCOMPARE(m_grid->selectedRow(), 0);
    letTheRowsIn();
    QCOMPARE(m_grid->rowCount(), 5);
    // The two presses find row 1 and then row 4. Run on the first two rows, they would have found
    // row 1 twice.
    QCOMPARE(m_grid->selectedRow(), 4);
    QVERIFY(!m_grid->isBusy());
}

// A list's rows show as they come, and Enter waits for those of every list: it finds the row of
// the second list that the first list's rows alone would not.
void AcronymFinderTest::enterWaitsForEveryList()
{
    openLookupWithTheRowsHeldBack(numberedLines(3));
    const CellTable first(LineList(numberedLines(3, {{1, "NAB"}})));
    QSignalSpy rowsIn(m_finder.get(), &AcronymFinder::rowsIn);
    // allRowsShown tells that the rows given so far are in the grid. rowsIn comes only after
    // allListsRead(), when the waiting keys may act.
    QSignalSpy shown(m_grid, &StringGrid::allRowsShown);
    m_finder->showListRows(first);
    QVERIFY(shown.wait(HangGuardMilliseconds));
    QCOMPARE(m_grid->rowCount(), 3);
    QVERIFY(m_grid->isBusy());
    type("na");
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    // The whole table is handed over again, the first list's three rows followed by the second's
    // two. NAC, row 0 of its own list, becomes row 3.
    m_finder->showListRows(first.followedBy(CellTable(LineList(numberedLines(2, {{0, "NAC"}})))));
    m_finder->allListsRead();
    QVERIFY(rowsIn.wait(HangGuardMilliseconds));
    // Once for the whole loading, not once for each list.
    QCOMPARE(rowsIn.size(), 1);
    QCOMPARE(m_grid->rowCount(), 5);
    QCOMPARE(m_grid->selectedRow(), 3);
    QVERIFY(!m_grid->isBusy());
}

// As when a list cannot be read: the grid keeps its 5 empty rows.
void AcronymFinderTest::theKeysActOnceALoadingEndsWithoutRows()
{
    openLookupWithTheRowsHeldBack(numberedLines(5));
    press(Qt::Key_Down);
    QSignalSpy rowsIn(m_finder.get(), &AcronymFinder::rowsIn);
    m_finder->endLoading();
    // No wait here: endLoading() itself tells that the loading is over.
    QCOMPARE(rowsIn.size(), 1);
    QCOMPARE(m_grid->rowCount(), 5);
    QCOMPARE(m_grid->cell(0, 0), "");
    // The Down that waited still acts, from row 0 to row 1, although the rows are empty.
    QCOMPARE(m_grid->selectedRow(), 1);
    QVERIFY(!m_grid->isBusy());
}

// Whether or not anything of the window has been painted yet.
void AcronymFinderTest::theWindowsFirstExposureIsToldBeforeItsFirstPaint()
{
    // Not opened by openLookup(), because the watcher has to be in place before the window is
    // first shown.
    m_finder = std::make_unique<AcronymFinder>();
    QSignalSpy exposed(new FirstExposure(*m_finder->SG), &FirstExposure::exposed);
    // With updates off the grid's viewport cannot paint, so the signal must come from the exposure
    // and not from a paint.
    m_finder->SG->viewport()->setUpdatesEnabled(false);
    QCoreApplication::processEvents();
    // Events alone, without the window being shown, must not count as an exposure.
    QCOMPARE(exposed.size(), 0);
    m_finder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_finder.get(), HangGuardMilliseconds));
    QTRY_COMPARE_WITH_TIMEOUT(exposed.size(), 1, HangGuardMilliseconds);
    // Shown a second time, the window is exposed again, but the signal is for the first time only.
    m_finder->hide();
    m_finder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_finder.get(), HangGuardMilliseconds));
    QCOMPARE(exposed.size(), 1);
}

// R0 to R299, with NAT at rows 3 and 280 and NATO at 120; each row's meaning is "row" and its
// number.
void AcronymFinderTest::showsWhatTheDesktopChoseAsIfTyped_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<int>("selectedRow");
    QTest::addColumn<QString>("searchText");

    QTest::newRow("the row chosen") << "chosen 120 NATO row 120" << 120 << "NATO";
    // The acronym alone would lead to row 3, the first NAT. The rest of what was chosen has to
    // settle on row 280.
    QTest::newRow("the second of two") << "chosen 280 NAT row 280" << 280 << "NAT";
    // Enter goes on from row 3 with NAT, which also begins NATO in row 120.
    QTest::newRow("Enter goes on as if typed") << "chosen 3 NAT row 3, Return" << 120 << "NAT";
    QTest::newRow("from the grid") << "Tab, chosen 120 NATO row 120" << 120 << "NATO";
    // Row 7 no longer holds what was chosen, so the row is found by its acronym and meaning: 120.
    QTest::newRow("moved in Glosk's list") << "chosen 7 NATO row 120" << 120 << "NATO";
    // No row has this acronym and meaning, so the first acronym that begins with NA is taken: row
    // 3.
    QTest::newRow("gone, the first it begins") << "chosen 9 NA row 9" << 3 << "NA";
    // The box shows the text even though no row matches it, and the selection stays where the two
    // Downs left it.
    QTest::newRow("gone, none begins with it") << "Down, Down, chosen 9 UN row 9" << 2 << "UN";
    QTest::newRow("in small letters") << "chosen 120 nato row 120" << 120 << "NATO";
    QTest::newRow("a search from the top") << "PgDown, search nat" << 3 << "NAT";
    QTest::newRow("a search, Enter") << "search nat, Return, Return" << 280 << "NAT";
    QTest::newRow("a search of no row") << "Down, search xyz" << 1 << "XYZ";
}

void AcronymFinderTest::showsWhatTheDesktopChoseAsIfTyped()
{
    QFETCH(QString, sequence);
    QFETCH(int, selectedRow);
    QFETCH(QString, searchText);
    openLookup(numberedLines(RowCount, {{3, "NAT"}, {120, "NATO"}, {280, "NAT"}}));
    for (const QString &step : sequence.split(u',', Qt::SkipEmptyParts))
        sendToTheWindow(step.trimmed());
    QCOMPARE(m_grid->selectedRow(), selectedRow);
    // The selected row must be among those in full view, wherever the grid has scrolled to.
    QVERIFY(m_grid->topRow() <= selectedRow
            && selectedRow < m_grid->topRow() + m_grid->visibleRowCount());
    QCOMPARE(m_edit->text(), searchText);
    QCOMPARE(m_finder->focusWidget(), m_edit);
    // The whole text is selected, so that what is typed next replaces it.
    QCOMPARE(m_edit->selectedText(), searchText);
}

// As typing could have put it in the box (see textForSearchBox()): cut to the box's length, one
// line, no control characters.
void AcronymFinderTest::keepsTheBoxsRulesForACallsText_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<int>("selectedRow");

    // 30 << 20 is 31,457,280 characters. QLineEdit holds 32,767 unless told otherwise, so the rest
    // is cut off. No row begins with such a text, so row 0 stays selected.
    QTest::newRow("30 MiB") << QString(30 << 20, u'n') << QString(32767, u'N') << 0;
    // The text ends at the line break: NA finds row 2. If the break were merely dropped, NAT would
    // find row 3.
    QTest::newRow("two lines") << "na\nt"
                               << "NA" << 2;
    // Control characters within a line are left out and the text goes on behind them, giving NAT
    // and row 3.
    QTest::newRow("a tab and an escape") << "n\ta\u001bt"
                                         << "NAT" << 3;
}

void AcronymFinderTest::keepsTheBoxsRulesForACallsText()
{
    QFETCH(QString, given);
    QFETCH(QString, boxText);
    QFETCH(int, selectedRow);
    openLookup(numberedLines(5, {{2, "NA"}, {3, "NAT"}}));
    m_finder->searchFromTheTop(given);
    QCOMPARE(m_edit->text(), boxText);
    QCOMPARE(m_grid->selectedRow(), selectedRow);
    // The second way in for text from outside: an acronym chosen there must follow the same rules
    // as a search text.
    m_finder->showChosenRow({3, given, "row 3"});
    QCOMPARE(m_edit->text(), boxText);
}

QTEST_MAIN(AcronymFinderTest)
#include "tst_acronymfinder.moc"
