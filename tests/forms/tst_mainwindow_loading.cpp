// While a long list's rows load: keys in the search box act as they would with the rows in, and
// the list, busy, takes no input.

#include "fixtures.h"
#include "forms/main.h"
#include "hangguard.h"
#include "numberedlines.h"
#include "widgets/stringgrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

// What a user sees once the keys have acted.
struct Outcome
{
    int selectedRow;
    int topRow;
    QString searchText;
    QString focus;

    bool operator==(const Outcome &) const = default;
};

QT_BEGIN_NAMESPACE
char *toString(const Outcome &outcome)
{
    return QTest::toString(QStringLiteral("row %1, top row %2, search text \"%3\", focus %4")
                                   .arg(outcome.selectedRow)
                                   .arg(outcome.topRow)
                                   .arg(outcome.searchText, outcome.focus));
}
QT_END_NAMESPACE

class LoadingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void searchBoxKeysActAsWithTheRowsIn_data();
    void searchBoxKeysActAsWithTheRowsIn();
    void typingActsAtOnce();
    void theBusyListTakesNoInput();

private:
    void openHeldForm();
    void letTheRowsIn();
    Outcome outcomeOf(const QString &sequence, bool rowsHeldBack);
    void send(const QString &step);
    void clickRow(int row, Qt::MouseButton button, bool twice = false);
    Outcome outcome() const;

    std::unique_ptr<TFormMain> m_form;
    DataFileReading *m_reading = nullptr;
    QWindow *m_window = nullptr;
    QLineEdit *m_edit = nullptr;
    StringGrid *m_grid = nullptr;
};

static constexpr int RowCount = 300;

// R0 to R299, with acronyms beginning NA at rows 3, 120 and 280, and NAT at 120: the first two are
// among the first rows the window shows, the third comes with all rows.
void LoadingTest::initTestCase()
{
    writeTestDataFile(numberedLines(RowCount, {{3, "NA3"}, {120, "NAT120"}, {280, "NA280"}}));
}

void LoadingTest::cleanup()
{
    m_form.reset();
}

void LoadingTest::openHeldForm()
{
    m_form = createHeldFormMain(m_reading);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get(), HangGuardMilliseconds));
    m_window = m_form->windowHandle();
    m_edit = m_form->findChild<QLineEdit *>("Edit1");
    m_grid = m_form->findChild<StringGrid *>("SG");
    QVERIFY(m_edit->hasFocus());
    QVERIFY(m_grid->rowCount() < RowCount);
}

void LoadingTest::letTheRowsIn()
{
    m_reading->readAllLines();
    waitForDataFile(*m_form);
    QCOMPARE(m_grid->rowCount(), RowCount);
}

void LoadingTest::searchBoxKeysActAsWithTheRowsIn_data()
{
    QTest::addColumn<QString>("sequence");

    QTest::newRow("Enter") << "type na, Return";
    QTest::newRow("Enter past the first rows") << "type na, Return, Return, Return";
    QTest::newRow("Enter, edit, Enter") << "type na, Return, type t, Return, Backspace, Return";
    QTest::newRow("Enter with nothing found") << "type nx, Return";
    QTest::newRow("step keys") << "PgDown, PgDown, PgUp, Up, Down, Down";
    QTest::newRow("past the first rows") << "PgDown, PgDown, PgDown, PgDown, PgDown, PgDown, "
                                            "PgDown, PgDown, PgDown, PgDown, PgDown, PgDown, "
                                            "PgDown, PgDown, PgDown, PgDown, PgDown, PgDown, Down";
    QTest::newRow("step, then Enter") << "Down, Down, Down, Down, type na, Return";
    QTest::newRow("Ctrl+F, then a new text") << "type xy, Ctrl+F, type na, Return, Down";
    QTest::newRow("Enter, then typing") << "type na, Return, Down, type 2";
}

void LoadingTest::searchBoxKeysActAsWithTheRowsIn()
{
    QFETCH(QString, sequence);
    const Outcome withRowsIn = outcomeOf(sequence, false);
    const Outcome held = outcomeOf(sequence, true);
    QCOMPARE(held, withRowsIn);
}

Outcome LoadingTest::outcomeOf(const QString &sequence, bool rowsHeldBack)
{
    openHeldForm();
    if (!rowsHeldBack)
        letTheRowsIn();
    for (const QString &step : sequence.split(u',', Qt::SkipEmptyParts))
        send(step.trimmed());
    if (rowsHeldBack)
        letTheRowsIn();
    const Outcome result = outcome();
    m_form.reset();
    return result;
}

// A step: "type TEXT", or a key as QKeySequence names it, sent to the window.
void LoadingTest::send(const QString &step)
{
    if (step.startsWith("type ")) {
        for (const QChar c : step.mid(5))
            QTest::keyClick(m_window, c.toLatin1());
        return;
    }
    const QKeyCombination key = QKeySequence(step)[0];
    QVERIFY2(key.key() != Qt::Key_unknown, qPrintable(step));
    QTest::keyClick(m_window, key.key(), key.keyboardModifiers());
}

Outcome LoadingTest::outcome() const
{
    const QWidget *focus = m_form->focusWidget();
    return {m_grid->selectedRow(), m_grid->topRow(), m_edit->text(),
            focus ? focus->objectName() : QString()};
}

void LoadingTest::typingActsAtOnce()
{
    openHeldForm();
    for (const char *step : {"type abc", "Home", "type x", "End", "Left", "Backspace", "type y"})
        send(step);
    QCOMPARE(m_edit->text(), "XAYC");
    QCOMPARE(m_grid->selectedRow(), 0);
}

// At the place of the row as the window opens.
void LoadingTest::clickRow(int row, Qt::MouseButton button, bool twice)
{
    const int rowHeight = TFormMain::RowHeight;
    const QPoint inGrid(m_grid->columnWidth(0) + 20, row * rowHeight + rowHeight / 2);
    const QPoint place = m_grid->viewport()->mapTo(m_form.get(), inGrid);
    if (twice)
        QTest::mouseDClick(m_window, button, {}, place);
    else
        QTest::mouseClick(m_window, button, {}, place);
}

// A click, a double click, the wheel, the scroll bar, Tab, a key and a right click on the list
// change nothing while it is busy, and nothing of them acts later; then it works as always.
void LoadingTest::theBusyListTakesNoInput()
{
    openHeldForm();
    QCOMPARE(m_grid->cursor().shape(), Qt::BusyCursor);
    clickRow(5, Qt::LeftButton);
    clickRow(4, Qt::LeftButton, true);
    const QPoint inGrid = m_grid->viewport()->mapTo(m_form.get(), QPoint(20, 20));
    QWheelEvent wheel(inGrid, m_window->mapToGlobal(QPointF(inGrid)), {}, QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_window, &wheel);
    QScrollBar *bar = m_grid->verticalScrollBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() * 3 / 4));
    send("Tab");
    QTest::keyClick(m_grid, Qt::Key_End, Qt::ControlModifier);
    clickRow(6, Qt::RightButton);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    const Outcome untouched{0, 0, "", "Edit1"};
    QCOMPARE(outcome(), untouched);

    letTheRowsIn();
    QCOMPARE(outcome(), untouched);
    QCOMPARE_NE(m_grid->cursor().shape(), Qt::BusyCursor);
    clickRow(5, Qt::LeftButton);
    QCOMPARE(outcome(), (Outcome{5, 0, "", "SG"}));
}

QTEST_MAIN(LoadingTest)
#include "tst_mainwindow_loading.moc"
