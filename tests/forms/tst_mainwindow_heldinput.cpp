// Input given before all rows are in acts as it would have acted with the rows in: each sequence is
// sent as a user sends it, through the window, once while the rows are held back and once after
// they came, and both must end alike.

#include "fixtures.h"
#include "forms/main.h"
#include "hangguard.h"
#include "widgets/stringgrid.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <future>

// What a user sees once the input has acted.
struct Outcome
{
    int selectedRow;
    int topRow;
    QString searchText;
    QString focus;
    QString clipboard;

    bool operator==(const Outcome &) const = default;
};

QT_BEGIN_NAMESPACE
char *toString(const Outcome &outcome)
{
    return QTest::toString(QStringLiteral("row %1, top row %2, search text \"%3\", focus %4, "
                                          "clipboard \"%5\"")
                                   .arg(outcome.selectedRow)
                                   .arg(outcome.topRow)
                                   .arg(outcome.searchText, outcome.focus, outcome.clipboard));
}
QT_END_NAMESPACE

class HeldInputTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void actsAsWithTheRowsIn_data();
    void actsAsWithTheRowsIn();
    void typingInTheSearchBoxActsAtOnce();

private:
    void openHeldForm(std::promise<void> &release);
    Outcome outcomeOf(const QString &sequence, bool rowsHeldBack);
    void send(const QString &step);
    void clickRow(int row, Qt::MouseButton button, bool twice = false);
    void turnWheelOverTheGrid();
    void clickTheScrollBarBelowItsHandle();
    void chooseFromTheNextContextMenu();
    Outcome outcome() const;

    std::unique_ptr<TFormMain> m_form;
    QWindow *m_window = nullptr;
    QLineEdit *m_edit = nullptr;
    StringGrid *m_grid = nullptr;
};

// 300 rows, R0 to R299, with acronyms beginning NA at rows 3, 120 and 280: the first and second
// are among the first rows the window shows, the third comes with all rows.
static QByteArray dataFile()
{
    QByteArray text;
    for (int i = 0; i < 300; ++i) {
        const bool na = i == 3 || i == 120 || i == 280;
        text += (na ? "NA" : "R") + QByteArray::number(i) + ";row " + QByteArray::number(i)
                + "\r\n";
    }
    return text;
}

void HeldInputTest::initTestCase()
{
    writeTestDataFile(dataFile());
}

void HeldInputTest::cleanup()
{
    m_form.reset();
}

void HeldInputTest::openHeldForm(std::promise<void> &release)
{
    m_form = createHeldFormMain(release);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get(), HangGuardMilliseconds));
    m_window = m_form->windowHandle();
    m_edit = m_form->findChild<QLineEdit *>("Edit1");
    m_grid = m_form->findChild<StringGrid *>("SG");
    m_edit->setFocus();
    QApplication::clipboard()->setText("before");
}

void HeldInputTest::actsAsWithTheRowsIn_data()
{
    QTest::addColumn<QString>("sequence");

    QTest::newRow("click a row, type, Enter") << "click 5, type na, Return";
    QTest::newRow("Down, type, Enter") << "Down, type na, Return";
    QTest::newRow("click a row, Ctrl+C") << "click 5, Ctrl+C";
    QTest::newRow("the wheel, then a click") << "wheel, click 2";
    QTest::newRow("the scroll bar, then a click") << "scroll bar, click 2";
    QTest::newRow("the context menu's Copy") << "right click 4, Copy";
    QTest::newRow("Enter, Down, typing") << "type na, Return, Down, type 2";
    QTest::newRow("Enter twice past the first rows") << "type na, Return, Return, Return";
    QTest::newRow("step keys in the search box") << "PgDown, PgDown, PgUp, Up, Down, Down";
    QTest::newRow("Tab, keys in the grid, Ctrl+C") << "Tab, Down, Down, Ctrl+C";
    QTest::newRow("Home and End in the grid") << "Tab, Ctrl+End, Up, Home, End, Ctrl+C";
    QTest::newRow("Ctrl+Home in the grid") << "click 6, Ctrl+End, Ctrl+Home, Down";
    QTest::newRow("a double click, typing, Enter") << "double click 4, type na, Return";
    QTest::newRow("typing in the grid") << "Tab, type na, Return, Backtab";
    QTest::newRow("Enter, then a click") << "type na, Return, click 1, Ctrl+C";
}

void HeldInputTest::actsAsWithTheRowsIn()
{
    QFETCH(QString, sequence);
    const Outcome withRowsIn = outcomeOf(sequence, false);
    const Outcome held = outcomeOf(sequence, true);
    QCOMPARE(held, withRowsIn);
}

Outcome HeldInputTest::outcomeOf(const QString &sequence, bool rowsHeldBack)
{
    std::promise<void> release;
    openHeldForm(release);
    if (!rowsHeldBack) {
        release.set_value();
        waitForDataFile(*m_form);
    }
    for (const QString &step : sequence.split(u',', Qt::SkipEmptyParts))
        send(step.trimmed());
    if (rowsHeldBack) {
        [&] { QVERIFY(m_grid->rowCount() < 300); }();
        release.set_value();
        waitForDataFile(*m_form);
    }
    [&] { QCOMPARE(m_grid->rowCount(), 300); }();
    const Outcome result = outcome();
    m_form.reset();
    return result;
}

// A step: "type TEXT", "click ROW", "double click ROW", "right click ROW", "Copy" (from the
// context menu the next step opens), "wheel", "scroll bar", or a key as QKeySequence names it.
void HeldInputTest::send(const QString &step)
{
    const QString argument = step.section(u' ', -1);
    if (step.startsWith("type "))
        for (const QChar c : step.mid(5))
            QTest::keyClick(m_window, c.toLatin1());
    else if (step.startsWith("click "))
        clickRow(argument.toInt(), Qt::LeftButton);
    else if (step.startsWith("double click "))
        clickRow(argument.toInt(), Qt::LeftButton, true);
    else if (step.startsWith("right click "))
        clickRow(argument.toInt(), Qt::RightButton);
    else if (step == "Copy")
        return;
    else if (step == "wheel")
        turnWheelOverTheGrid();
    else if (step == "scroll bar")
        clickTheScrollBarBelowItsHandle();
    else {
        const QKeyCombination key = QKeySequence(step)[0];
        QVERIFY2(key.key() != Qt::Key_unknown, qPrintable(step));
        QTest::keyClick(m_window, key.key(), key.keyboardModifiers());
    }
}

// At the place of the row as the window opens: the same place in the window whatever came before.
void HeldInputTest::clickRow(int row, Qt::MouseButton button, bool twice)
{
    const int rowHeight = TFormMain::RowHeight;
    const QPoint inGrid(m_grid->columnWidth(0) + 20, row * rowHeight + rowHeight / 2);
    const QPoint place = m_grid->viewport()->mapTo(m_form.get(), inGrid);
    if (button == Qt::RightButton)
        chooseFromTheNextContextMenu();
    if (twice)
        QTest::mouseDClick(m_window, button, {}, place);
    else
        QTest::mouseClick(m_window, button, {}, place);
}

// A context menu that opens, now or once the rows are in, has its first item, Copy, chosen by
// keys.
void HeldInputTest::chooseFromTheNextContextMenu()
{
    auto *watch = new QTimer(m_form.get());
    connect(watch, &QTimer::timeout, watch, [watch] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        watch->deleteLater();
    });
    watch->start(10);
}

void HeldInputTest::turnWheelOverTheGrid()
{
    const QPointF place = m_grid->viewport()->mapTo(m_form.get(), QPoint(20, 20));
    QWheelEvent wheel(place, m_window->mapToGlobal(place), {}, QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_window, &wheel);
}

void HeldInputTest::clickTheScrollBarBelowItsHandle()
{
    QScrollBar *bar = m_grid->verticalScrollBar();
    const QPoint place = bar->mapTo(m_form.get(), QPoint(bar->width() / 2, bar->height() * 3 / 4));
    QTest::mouseClick(m_window, Qt::LeftButton, {}, place);
}

Outcome HeldInputTest::outcome() const
{
    const QWidget *focus = m_form->focusWidget();
    return {m_grid->selectedRow(), m_grid->topRow(), m_edit->text(),
            focus ? focus->objectName() : QString(), QApplication::clipboard()->text()};
}

// Keys that move only the search box's text cursor act before the rows, and so does typing.
void HeldInputTest::typingInTheSearchBoxActsAtOnce()
{
    std::promise<void> release;
    openHeldForm(release);
    for (const char *step : {"type abc", "Home", "type x", "End", "Left", "Backspace", "type y"})
        send(step);
    QCOMPARE(m_edit->text(), "XAYC");
    QCOMPARE(m_grid->selectedRow(), 0);
    release.set_value();
    waitForDataFile(*m_form);
    QCOMPARE(m_edit->text(), "XAYC");
}

QTEST_MAIN(HeldInputTest)
#include "tst_mainwindow_heldinput.moc"
