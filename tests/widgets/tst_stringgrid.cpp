/*
 * Exercises a StringGrid through its own calls and through mouse, key, wheel and help events, and
 * checks the rows, selection, scroll position, clipboard, tips and signals that follow. Qt Test
 * runs a test slot once, or once for each row that the slot of the same name ending in `_data`
 * adds. `init` and `cleanup` enclose each run, so `m_grid` carries nothing from one run to the
 * next. The tests that depend on geometry size the grid to a number of rows 18 pixels high, which
 * lets them state the expected top row exactly. What Qt delivers later is awaited in the event
 * loop, up to HangGuardMilliseconds.
 */
#include "addressspacelimit.h"
#include "hangguard.h"
#include "numberedlines.h"
#include "widgets/stringgrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

#if defined(Q_OS_LINUX)
#endif

// The tests rely on row n holding "R" and n in column 0 and "row " and n in column 1, counted from
// 0.
static CellTable numberedRows(int count)
{
    return CellTable(LineList(numberedLines(count)));
}

// The text of the tip shown, in the font it is shown in: its rich text's one line of text.
struct ShownTip
{
    QString text;
    QFont font;
};

// Parses the tip's rich text and takes the first block that has text, with the font of its first
// fragment. With no tip there is no such block, and both members stay at their defaults.
static ShownTip shownTip()
{
    QTextDocument document;
    document.setHtml(QToolTip::text());
    for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
        if (!block.text().isEmpty())
            return {block.text(), block.begin().fragment().charFormat().font()};
    }
    return {};
}

// Qt's label that shows the tip, while it shows one.
static const QWidget *shownTipLabel()
{
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        // QToolTip gives no access to its label, whose class is private to Qt, so it is found by
        // class name among the top-level widgets.
        if (widget->isVisible() && widget->inherits("QTipLabel"))
            return widget;
    }
    return nullptr;
}

// Qt Test calls the private slots as tests, in the order they are declared here, apart from
// `init`, `cleanup` and the `_data` slots. Helpers that take arguments belong in the plain private
// section below.
class StringGridTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsWithFiveEmptyRows();
    void takesItsRowsFromItsCells_data();
    void takesItsRowsFromItsCells();
    void clearsToFiveEmptyRows();
    void selectingTheSelectedRowDoesNothing();
    void keepsOneRowSelectedWhateverIsClicked_data();
    void keepsOneRowSelectedWhateverIsClicked();
    void scrollsOnlyAsFarAsNeeded_data();
    void scrollsOnlyAsFarAsNeeded();
    void countsFullyVisibleRows_data();
    void countsFullyVisibleRows();
    void keepsTheSelectedRowInViewWhenItsHeightChanges_data();
    void keepsTheSelectedRowInViewWhenItsHeightChanges();
    void copiesTheSelectedRow_data();
    void copiesTheSelectedRow();
    void shiftF10OpensTheContextMenuAtTheSelectedRow();
    void showsTheWholeTextOfACutCell_data();
    void showsTheWholeTextOfACutCell();
    void placesTheTipByItsCellInTheGridsFont_data();
    void placesTheTipByItsCellInTheGridsFont();
    void aBusyGridTakesNoInput_data();
    void aBusyGridTakesNoInput();
    void aLongListsRowsComeInSteps();
    void showsTheRowsItExpectsAndThenTheirCells();
    void clearingStopsAddingRows();
    void refusesRowsTheViewHasNoRoomFor_data();
    void refusesRowsTheViewHasNoRoomFor();

private:
    void showWithFullyVisibleRows(int rows, int extraPixels = 0);
    void askForTheTipOfOneRow(const QString &meaning, int column, bool byKey);

    // Has no parent, so the test owns it: made by `init`, deleted by `cleanup`.
    StringGrid *m_grid = nullptr;
};

void StringGridTest::init()
{
    m_grid = new StringGrid;
    // Heights in the tests are worked out with 18 pixels a row; a change here has to be made in
    // their sums too.
    m_grid->setRowHeight(18);
    // A header would take height from the rows and upset the count of those that fit.
    m_grid->horizontalHeader()->hide();
}

// Runs after a failed test as well, so its window is gone before the next grid is made.
void StringGridTest::cleanup()
{
    delete m_grid;
}

// Sizes the grid so that `rows` whole rows fit, with `extraPixels` left for part of another: 14
// rows and 9 pixels give 14 * 18 + 9 = 261 pixels inside the frame. Returns once the window is
// exposed, so that places read from the grid are those on the screen.
void StringGridTest::showWithFullyVisibleRows(int rows, int extraPixels)
{
    // resize() sets the outer size, so the frame is added for both the top and the bottom edge.
    m_grid->resize(300, rows * 18 + extraPixels + 2 * m_grid->frameWidth());
    m_grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_grid, HangGuardMilliseconds));
}

void StringGridTest::startsWithFiveEmptyRows()
{
    QCOMPARE(m_grid->rowCount(), 5);
    QCOMPARE(m_grid->selectedRow(), 0);
    // The two cells joined are empty only if both are, so one comparison covers the row.
    for (int row = 0; row < 5; ++row)
        QCOMPARE(m_grid->cell(0, row) + m_grid->cell(1, row), QString());
}

void StringGridTest::takesItsRowsFromItsCells_data()
{
    QTest::addColumn<int>("cells");
    QTest::addColumn<int>("rows");

    QTest::newRow("no cells: one empty row") << 0 << 1;
    QTest::newRow("1") << 1 << 1;
    // Fewer than the five rows a new grid has: the grid has to drop rows, not just add them.
    QTest::newRow("fewer than a new grid's") << 2 << 2;
    QTest::newRow("1000000") << 1000000 << 1000000;
}

void StringGridTest::takesItsRowsFromItsCells()
{
    QFETCH(int, cells);
    QFETCH(int, rows);
    m_grid->setCells(numberedRows(cells));
    QCOMPARE(m_grid->rowCount(), rows);
    QCOMPARE(m_grid->model()->rowCount(), rows);
    // The last row shows that the cells reach the end. With no cells, `rows - 1` is 0 and that one
    // row is empty.
    QCOMPARE(m_grid->cell(0, rows - 1), cells > 0 ? "R" + QString::number(rows - 1) : QString());
}

void StringGridTest::clearsToFiveEmptyRows()
{
    m_grid->setCells(numberedRows(100));
    m_grid->clear();
    QCOMPARE(m_grid->rowCount(), 5);
    for (int row = 0; row < 5; ++row)
        QCOMPARE(m_grid->cell(0, row) + m_grid->cell(1, row), QString());
}

void StringGridTest::selectingTheSelectedRowDoesNothing()
{
    m_grid->setCells(numberedRows(100));
    showWithFullyVisibleRows(14);
    m_grid->setSelectedRow(50);
    // Row 50 is the last of the 14 that fit, so the top row is 50 - 13 = 37. After scrollToTop()
    // it is 0, and selecting row 50 again must not bring 37 back.
    const int topRow = m_grid->topRow();
    // Made after the first selection, so it counts only what the second one causes.
    QSignalSpy moves(m_grid->selectionModel(), &QItemSelectionModel::currentChanged);
    m_grid->scrollToTop();
    m_grid->setSelectedRow(50);
    QCOMPARE(moves.count(), 0);
    QCOMPARE_NE(m_grid->topRow(), topRow);
}

void StringGridTest::keepsOneRowSelectedWhateverIsClicked_data()
{
    QTest::addColumn<int>("clickedRow");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("selected");

    QTest::newRow("another row") << 2 << Qt::KeyboardModifiers() << 2;
    // In a view that allows several selected rows, Ctrl would deselect this row and Shift, in the
    // next case, would select rows 1 to 3.
    QTest::newRow("Ctrl on the selected row")
            << 1 << Qt::KeyboardModifiers(Qt::ControlModifier) << 1;
    QTest::newRow("Shift on another row") << 3 << Qt::KeyboardModifiers(Qt::ShiftModifier) << 3;
    // -1 stands for a click on the empty part of the view; row 1, selected beforehand, stays
    // selected.
    QTest::newRow("below the last row") << -1 << Qt::KeyboardModifiers() << 1;
}

void StringGridTest::keepsOneRowSelectedWhateverIsClicked()
{
    QFETCH(int, clickedRow);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, selected);
    m_grid->setCells(numberedRows(4));
    showWithFullyVisibleRows(14);
    m_grid->setSelectedRow(1);
    // Four rows take up 72 pixels of a view sized for 14 rows, so a point 5 pixels above its
    // bottom edge is on no row.
    const QPoint place
            = clickedRow < 0 ? QPoint(10, m_grid->viewport()->height() - 5)
                             : m_grid->visualRect(m_grid->model()->index(clickedRow, 0)).center();
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, modifiers, place);
    QCOMPARE(m_grid->selectedRow(), selected);
    // Comparing the whole list checks that no second row is selected along with the expected one.
    QCOMPARE(m_grid->selectionModel()->selectedRows(), {m_grid->model()->index(selected, 0)});
}

void StringGridTest::scrollsOnlyAsFarAsNeeded_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // Moving down makes the target the last of 14 full rows, so the top is `to` - 13: 60 gives 47,
    // 99 gives 86. Moving up makes the target itself the top row. A row already in full view
    // scrolls nothing.
    QTest::addColumn<int>("topRow");

    QTest::newRow("within the view") << 0 << 13 << 0;
    QTest::newRow("just below") << 0 << 14 << 1;
    QTest::newRow("far below") << 0 << 60 << 47;
    QTest::newRow("last row") << 0 << 99 << 86;
    QTest::newRow("above") << 60 << 20 << 20;
    QTest::newRow("first row") << 60 << 0 << 0;
}

void StringGridTest::scrollsOnlyAsFarAsNeeded()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, topRow);
    m_grid->setCells(numberedRows(100));
    // The 9 extra pixels show half of a 15th row. Row 14 is then partly visible from the start and
    // must still be scrolled into full view, which makes row 1 the top.
    showWithFullyVisibleRows(14, 9);
    m_grid->setSelectedRow(from);
    m_grid->setSelectedRow(to);
    QCOMPARE(m_grid->selectedRow(), to);
    QCOMPARE(m_grid->topRow(), topRow);
    QVERIFY(m_grid->selectionModel()->isRowSelected(to));
}

void StringGridTest::countsFullyVisibleRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("extraPixels");
    QTest::addColumn<int>("visible");

    QTest::newRow("exact fit") << 100 << 0 << 14;
    // One pixel short of another row: 14 * 18 + 17 = 269 pixels still hold only 14 whole rows.
    QTest::newRow("part of a row more") << 100 << 17 << 14;
    QTest::newRow("fewer rows than fit") << 5 << 0 << 5;
    QTest::newRow("scrolled to the end") << 100 << 9 << 14;
}

void StringGridTest::countsFullyVisibleRows()
{
    QFETCH(int, rows);
    QFETCH(int, extraPixels);
    QFETCH(int, visible);
    m_grid->setCells(numberedRows(rows));
    showWithFullyVisibleRows(14, extraPixels);
    // Scrolls to the end when there are more rows than fit; with 5 rows there is nothing to
    // scroll.
    m_grid->setSelectedRow(rows - 1);
    QCOMPARE(m_grid->visibleRowCount(), visible);
}

// A grid of 100 rows, 20 fully visible, scrolled to show rows from `top`, with `selected` selected,
// made `rowsAfter` rows high.
void StringGridTest::keepsTheSelectedRowInViewWhenItsHeightChanges_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("rowsAfter");
    // A selected row that was in view and would fall below the new bottom edge becomes the last
    // full row, so the top is `selected` - `rowsAfter` + 1: 19 - 5 + 1 = 15. If it still fits, the
    // top stays: row 6 is within rows 0 to 9. A selected row that was out of view does not move
    // the top either.
    QTest::addColumn<int>("topAfter");

    QTest::newRow("the last row in view, 5 rows") << 0 << 19 << 5 << 15;
    QTest::newRow("a row low in view, 1 row") << 30 << 45 << 1 << 45;
    QTest::newRow("still in view, 10 rows") << 0 << 6 << 10 << 0;
    QTest::newRow("the top row, 3 rows") << 40 << 40 << 3 << 40;
    QTest::newRow("higher, 30 rows") << 50 << 60 << 30 << 50;
    QTest::newRow("above the view: stays out of it") << 50 << 10 << 5 << 50;
    QTest::newRow("below the view: stays out of it") << 0 << 80 << 5 << 0;
}

void StringGridTest::keepsTheSelectedRowInViewWhenItsHeightChanges()
{
    QFETCH(int, top);
    QFETCH(int, selected);
    QFETCH(int, rowsAfter);
    QFETCH(int, topAfter);
    m_grid->setCells(numberedRows(100));
    showWithFullyVisibleRows(20);
    m_grid->setSelectedRow(selected);
    // Set after the selection, which scrolls by itself and would otherwise undo it. The bar's
    // value counts rows, not pixels, as the next check confirms.
    m_grid->verticalScrollBar()->setValue(top);
    QCOMPARE(m_grid->topRow(), top);
    m_grid->resize(300, rowsAfter * 18 + 2 * m_grid->frameWidth());
    QCOMPARE(m_grid->topRow(), topAfter);
    QCOMPARE(m_grid->selectedRow(), selected);
}

void StringGridTest::copiesTheSelectedRow_data()
{
    QTest::addColumn<bool>("fromTheMenu");

    QTest::newRow("Ctrl+C") << false;
    QTest::newRow("context menu") << true;
}

// Whichever cell was clicked last, the row is copied.
void StringGridTest::copiesTheSelectedRow()
{
    QFETCH(bool, fromTheMenu);
    // The second row has two semicolons: only the first one separates the columns, the other stays
    // in the meaning. The line ends must not reach the copied text.
    m_grid->setCells(CellTable(LineList(QByteArray("NASA;Space\r\nUN;United Nations;x\r\n"))));
    showWithFullyVisibleRows(2);
    const QRect meaning = m_grid->visualRect(m_grid->model()->index(1, 1));
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, meaning.center());
    // Both runs copy the same text, so what the first one left there could make the second one
    // pass.
    QGuiApplication::clipboard()->clear();
    if (fromTheMenu) {
        // With this policy Qt builds the context menu from the widget's own actions, so triggering
        // the action stands for choosing it in the menu.
        QCOMPARE(m_grid->contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(m_grid->actions().size(), 1);
        QCOMPARE(m_grid->actions().constFirst()->text(), "Copy");
        m_grid->actions().constFirst()->trigger();
    } else {
        QTest::keyClick(m_grid, Qt::Key_C, Qt::ControlModifier);
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), "UN\tUnited Nations;x");
}

void StringGridTest::shiftF10OpensTheContextMenuAtTheSelectedRow()
{
    m_grid->setCells(numberedRows(20));
    showWithFullyVisibleRows(14);
    m_grid->setSelectedRow(3);
    m_grid->setFocus();
    QPoint menuPlace;
    // Set before the key is pressed: Qt runs a menu of a widget's actions in an event loop of its
    // own, so keyClick may not return until something closes the menu. The timer fires inside that
    // loop.
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget(), HangGuardMilliseconds);
        // Read before close(), while the menu is still the active popup.
        menuPlace = QApplication::activePopupWidget()->pos();
        QApplication::activePopupWidget()->close();
    });
    QTest::keyClick(m_grid, Qt::Key_F10, Qt::ShiftModifier);
    const QRect row = m_grid->visualRect(m_grid->model()->index(3, 0));
    // The menu's corner is expected at the centre of the row's cell in column 0, in screen
    // coordinates.
    QCOMPARE(menuPlace, m_grid->viewport()->mapToGlobal(row.center()));
}

void StringGridTest::showsTheWholeTextOfACutCell_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("byKey");
    // Empty where no tip may appear.
    QTest::addColumn<QString>("tooltip");

    const QString longMeaning = QString("a meaning far wider than its column ").repeated(3);
    QTest::newRow("cut meaning") << 1 << false << longMeaning;
    QTest::newRow("acronym that fits") << 0 << false << QString();
    QTest::newRow("Ctrl+F1 on a cut meaning") << 1 << true << longMeaning;
    QTest::newRow("Ctrl+F1 with nothing cut") << 0 << true << QString();
}

// The grid shows the one row UN with the meaning, in columns of 89 and 150 pixels; then Ctrl+F1,
// or the mouse rests on the cell of the column.
void StringGridTest::askForTheTipOfOneRow(const QString &meaning, int column, bool byKey)
{
    m_grid->setCells(CellTable(LineList("UN;" + meaning.toUtf8())));
    m_grid->setColumnWidth(0, 89);
    m_grid->setColumnWidth(1, 150);
    showWithFullyVisibleRows(1);
    if (byKey) {
        QTest::keyClick(m_grid, Qt::Key_F1, Qt::ControlModifier);
    } else {
        const QPoint cell = m_grid->visualRect(m_grid->model()->index(0, column)).center();
        // Sent directly, the event needs no pause of the mouse over the cell, and it has been
        // handled when sendEvent returns.
        QHelpEvent help(QEvent::ToolTip, cell, m_grid->viewport()->mapToGlobal(cell));
        QApplication::sendEvent(m_grid->viewport(), &help);
    }
}

// Resting the mouse on a cell, or Ctrl+F1 on the selected row.
void StringGridTest::showsTheWholeTextOfACutCell()
{
    QFETCH(int, column);
    QFETCH(bool, byKey);
    QFETCH(QString, tooltip);
    // Has to be the same text as in the data slot, as the tip is compared with that one.
    const QString longMeaning = QString("a meaning far wider than its column ").repeated(3);
    // For column 0 the meaning is short too, so that nothing in the row is cut and Ctrl+F1 has
    // nothing to show.
    askForTheTipOfOneRow(column == 1 ? longMeaning : QString("short"), column, byKey);
    // Qt shows a tooltip at once when told to.
    QCOMPARE(QToolTip::isVisible(), !tooltip.isEmpty());
    if (QToolTip::isVisible())
        QCOMPARE(shownTip().text, tooltip);
    QToolTip::hideText();
    // hideText() takes effect after a short delay; without the wait the next run could find this
    // tip still visible.
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), HangGuardMilliseconds);
}

void StringGridTest::placesTheTipByItsCellInTheGridsFont_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("mouse") << false;
    QTest::newRow("Ctrl+F1") << true;
}

// The tip of a meaning of 239 characters, cut in a column of 150 pixels: below its cell and
// starting inside it, wrapped to lines of about 60 characters, whole on the screen, and in the
// grid's font, not the larger one of the desktop's tips.
void StringGridTest::placesTheTipByItsCellInTheGridsFont()
{
    QFETCH(bool, byKey);
    const QString meaning = QString("a meaning wider than its column, ").repeated(7).left(239);
    QFont smallerThanTips = QToolTip::font();
    // Makes the two fonts differ, 10 points becoming 7.5, so that a tip left in the desktop's font
    // fails the size check.
    smallerThanTips.setPointSizeF(smallerThanTips.pointSizeF() * 0.75);
    m_grid->setFont(smallerThanTips);
    askForTheTipOfOneRow(meaning, 1, byKey);
    const QRect cellInView = m_grid->visualRect(m_grid->model()->index(0, 1));
    // Moved to screen coordinates, which the geometry of the tip, a window of its own, is in.
    const QRect cell(m_grid->viewport()->mapToGlobal(cellInView.topLeft()), cellInView.size());
    const QWidget *tip = shownTipLabel();
    QVERIFY(tip);
    const QRect place = tip->geometry();
    QVERIFY2(place.left() >= cell.left() && place.left() <= cell.right(),
             qPrintable(QString("tip at x %1, cell from %2 to %3")
                                .arg(place.left())
                                .arg(cell.left())
                                .arg(cell.right())));
    QVERIFY2(place.top() > cell.top() && place.top() <= cell.bottom() + 24,
             qPrintable(QString("tip at y %1, cell from %2 to %3")
                                .arg(place.top())
                                .arg(cell.top())
                                .arg(cell.bottom())));
    QVERIFY(tip->screen()->availableGeometry().contains(place));
    const QFontMetrics gridFont(m_grid->font());
    // The greatest width and the least height together show that the text is wrapped: on one line
    // it would be too wide and not high enough.
    QCOMPARE_LE(place.width(), 90 * gridFont.averageCharWidth());
    QCOMPARE_GE(place.height(), 3 * gridFont.lineSpacing());
    const QFont tipFont = shownTip().font;
    QCOMPARE(tipFont.family(), m_grid->font().family());
    QCOMPARE(tipFont.pointSizeF(), m_grid->font().pointSizeF());
    QCOMPARE(shownTip().text, meaning);
    QToolTip::hideText();
}

void StringGridTest::aBusyGridTakesNoInput_data()
{
    QTest::addColumn<QString>("input");

    for (const char *input : {"click", "double click", "right click", "wheel", "scroll bar", "key"})
        QTest::newRow(input) << input;
}

// Each input would select, scroll, focus or open a menu on a grid that is not busy.
void StringGridTest::aBusyGridTakesNoInput()
{
    QFETCH(QString, input);
    m_grid->setCells(numberedRows(100));
    m_grid->setBusy(true);
    showWithFullyVisibleRows(14);
    // Exists only once the grid is shown. Input sent to the window is passed on to a widget by Qt,
    // as a user's is, whereas a click sent to the viewport would go straight to it.
    QWindow *window = m_grid->windowHandle();
    const QPoint row5 = m_grid->viewport()->mapTo(
            m_grid, m_grid->visualRect(m_grid->model()->index(5, 1)).center());
    QScrollBar *bar = m_grid->verticalScrollBar();
    // The grid is at its top and so is the handle; a click this near the bar's lower end would
    // scroll down.
    const QPoint belowTheHandle = bar->mapTo(m_grid, QPoint(bar->width() / 2, bar->height() - 5));
    QCOMPARE(m_grid->cursor().shape(), Qt::BusyCursor);
    // If a menu did open, its event loop would hold up the test; this closes it.
    QTimer::singleShot(0, this, [] {
        if (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->close();
    });
    // The names are those of the data slot. One that matches no branch ends up in the last, the
    // wheel's.
    if (input == "click")
        QTest::mouseClick(window, Qt::LeftButton, {}, row5);
    else if (input == "double click")
        QTest::mouseDClick(window, Qt::LeftButton, {}, row5);
    else if (input == "right click")
        QTest::mouseClick(window, Qt::RightButton, {}, row5);
    else if (input == "scroll bar")
        QTest::mouseClick(window, Qt::LeftButton, {}, belowTheHandle);
    else if (input == "key")
        QTest::keyClick(m_grid, Qt::Key_End, Qt::ControlModifier);
    else {
        // -120 is one notch of a usual wheel, turned to scroll down.
        QWheelEvent wheel(row5, m_grid->mapToGlobal(QPointF(row5)), {}, QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &wheel);
    }
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(m_grid->selectedRow(), 0);
    QCOMPARE(m_grid->topRow(), 0);
    QVERIFY(!m_grid->hasFocus());

    // The same click now has to select row 5 and give focus, which shows that the place was right
    // and that being busy was what stopped it.
    m_grid->setBusy(false);
    QCOMPARE_NE(m_grid->cursor().shape(), Qt::BusyCursor);
    QTest::mouseClick(window, Qt::LeftButton, {}, row5);
    QCOMPARE(m_grid->selectedRow(), 5);
    QVERIFY(m_grid->hasFocus());
}

// Between two steps the event loop turns (a close would act there).
void StringGridTest::aLongListsRowsComeInSteps()
{
    // Takes three steps: the rows shown at once, one full addition, and a last one of a single
    // row.
    const int rowCount = StringGrid::RowsShownAtOnce + StringGrid::RowsAddedAtOnce + 1;
    QList<int> rowsBetweenSteps;
    QTimer turns;
    connect(&turns, &QTimer::timeout, this, [&] { rowsBetweenSteps << m_grid->rowCount(); });
    // A timer of 0 milliseconds fires whenever the event loop turns, so the list gets the row
    // counts seen between steps.
    turns.start(0);
    QSignalSpy allShown(m_grid, &StringGrid::allRowsShown);
    // As many line ends as rows: each makes one empty line.
    m_grid->setCellsInSteps(CellTable(LineList(QByteArray(rowCount, '\n'))));
    QCOMPARE(m_grid->rowCount(), StringGrid::RowsShownAtOnce);
    QVERIFY(allShown.wait(HangGuardMilliseconds));
    QCOMPARE(m_grid->rowCount(), rowCount);
    // This count exists only between the second and third steps, so it is recorded only if the
    // event loop turned there.
    QVERIFY(rowsBetweenSteps.contains(StringGrid::RowsShownAtOnce + StringGrid::RowsAddedAtOnce));
    QCOMPARE(allShown.size(), 1);
    QSignalSpy oneStep(m_grid, &StringGrid::allRowsShown);
    m_grid->setCellsInSteps(numberedRows(3));
    // wait() counts only signals that arrive after it begins, so even a list shown in one step
    // must announce its end from the event loop and not within setCellsInSteps.
    QVERIFY(oneStep.wait(HangGuardMilliseconds));
    QCOMPARE(m_grid->rowCount(), 3);
}

// The rows of a list whose cells are still being made show empty beyond the cells the grid has,
// row 0 selected, and show their cells once they come.
void StringGridTest::showsTheRowsItExpectsAndThenTheirCells()
{
    m_grid->setCells(numberedRows(2));
    // Rows 0 and 1 keep their cells; rows 2 to 4 have none yet.
    m_grid->expectRows(5);
    QCOMPARE(m_grid->rowCount(), 5);
    QCOMPARE(m_grid->cell(0, 1), "R1");
    QCOMPARE(m_grid->cell(0, 4), "");
    QCOMPARE(m_grid->selectedRow(), 0);
    QSignalSpy allShown(m_grid, &StringGrid::allRowsShown);
    m_grid->setCellsInSteps(numberedRows(5));
    QVERIFY(allShown.wait(HangGuardMilliseconds));
    QCOMPARE(m_grid->rowCount(), 5);
    QCOMPARE(m_grid->cell(0, 4), "R4");
    QCOMPARE(m_grid->cell(1, 4), "row 4");
    QCOMPARE(m_grid->selectedRow(), 0);
}

void StringGridTest::clearingStopsAddingRows()
{
    QSignalSpy allShown(m_grid, &StringGrid::allRowsShown);
    // Twice what is shown at once, so that rows are still to be added when clear() is called.
    m_grid->setCellsInSteps(CellTable(LineList(QByteArray(StringGrid::RowsShownAtOnce * 2, '\n'))));
    m_grid->clear();
    // Lets the event loop turn, so that a step still pending would run and show in the row count.
    QTest::qWait(50);
    QCOMPARE(m_grid->rowCount(), 5);
    QCOMPARE(allShown.size(), 0);
}

// Under a limit that leaves the view no room for millions of rows: the rows are refused, the grid
// keeps what it showed, and adds no rows later. Without the refusal Qt's view crashes.
void StringGridTest::refusesRowsTheViewHasNoRoomFor_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("expected") << "expected";
    QTest::newRow("all at once") << "at once";
    QTest::newRow("in steps") << "in steps";
}

void StringGridTest::refusesRowsTheViewHasNoRoomFor()
{
#if !defined(GLOSK_LIMITS_ADDRESS_SPACE)
    QSKIP("the address space is limited on Linux, without the address sanitizer's own");
#else
    QFETCH(QString, how);
    m_grid->setCells(numberedRows(3));
    // The cells and the spy are made before the limit, so that the room they take is not part of
    // what it leaves.
    const CellTable manyRows(LineList(QByteArray(StringGrid::RowsShownAtOnce, '\n')));
    QSignalSpy refused(m_grid, &StringGrid::rowsRefused);
    {
        const AddressSpaceLimit limit(32 << 20);
        if (how == "expected")
            m_grid->expectRows(StringGrid::RowsShownAtOnce);
        else if (how == "at once")
            m_grid->setCells(manyRows);
        else
            m_grid->setCellsInSteps(manyRows);
        // Inside the block, so that a step left pending would run while `limit` still exists.
        QTest::qWait(10);
    }
    QCOMPARE(refused.size(), 1);
    QCOMPARE(m_grid->rowCount(), 3);
    QCOMPARE(m_grid->cell(0, 2), "R2");
    // The grid must still be able to repaint after refusing the rows.
    QVERIFY(m_grid->viewport()->updatesEnabled());
#endif
}

// The class is defined in a source file, not a header, so what moc generates for it has to be
// included after it, below.
QTEST_MAIN(StringGridTest)
#include "tst_stringgrid.moc"
