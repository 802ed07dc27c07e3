/*
 * Builds the main form over a small list for each test and checks it from outside: sizes, focus
 * order, hints, icons and what a screen reader is told. QTest calls init before and cleanup after
 * every test and every data row, so tests share no form or file and can run in any order. Controls
 * are reached by object name through the form held in m_form. What the form does through events is
 * polled for, with HangGuardMilliseconds as the bound.
 */
#include "fixtures.h"
#include "forms/main.h"
#include "hangguard.h"
#include "numberedlines.h"
#include "widgets/statusbar.h"
#include "widgets/stringgrid.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keepsItsSizesAndMinimum();
    void keepsTheColumnWidthsWhenWidened();
    void keepsTheSelectedRowInViewAtTheMinimumSize();
    void startsInTheSearchBoxAndTabsToTheGrid();
    void showsHints_data();
    void showsHints();
    void emptiesTheHintOverAControlWithout();
    void showsIcons();
    void namesItsPartsForScreenReaders();

private:
    template<typename T>
    T *part(const char *name) const
    {
        // Null when no descendant has both this object name and type T, so the names used in the
        // tests must match those the form gives its controls.
        return m_form->findChild<T *>(name);
    }
    QString hintPanel() const { return part<StatusBar>("StatusBar1")->panelText(0); }
    QString hintShownAfter(const QString &before, const QString &expected) const;

    std::unique_ptr<TFormMain> m_form;
};

void MainWindowTest::init()
{
    // Written before the form is created; the tests count on these lines as rows 0 (NASA) and 1
    // (UN).
    writeTestDataFile(
            "NASA;National Aeronautics and Space Administration\r\nUN;United Nations\r\n");
    m_form = createFormMain();
    m_form->show();
    QApplication::setActiveWindow(m_form.get());
    // Focus and key tests need an active window; when this fails in init, QTest skips the test
    // itself.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get(), HangGuardMilliseconds));
}

void MainWindowTest::cleanup()
{
    m_form.reset();
    removeTestDataFile();
}

void MainWindowTest::keepsItsSizesAndMinimum()
{
    QCOMPARE(m_form->windowTitle(), "Glosk");
    QCOMPARE(m_form->minimumSize(), QSize(415, 200));
    QCOMPARE(part<QWidget>("Panel1")->height(), 37);
    QCOMPARE(part<QWidget>("Panel2")->height(), 31);
    QCOMPARE(part<QWidget>("Edit1")->geometry(), QRect(0, 4, m_form->width(), 21));
    QCOMPARE(part<QWidget>("btnInfo")->geometry(), QRect(5, 4, 28, 28));
    QCOMPARE(part<QWidget>("btnHelp")->geometry(), QRect(36, 4, 28, 28));
    QCOMPARE(part<QWidget>("StatusBar1")->height(), 19);
    QCOMPARE(part<StringGrid>("SG")->verticalHeader()->defaultSectionSize(), 18);
    // A size below the minimum is raised to it in both directions: 100 by 50 becomes 415 by 200.
    m_form->resize(100, 50);
    QCOMPARE(m_form->size(), QSize(415, 200));
}

void MainWindowTest::keepsTheColumnWidthsWhenWidened()
{
    auto *grid = part<StringGrid>("SG");
    m_form->resize(900, 500);
    // The children follow the form's new size through events, so the first width is waited for and
    // the others are then compared directly.
    QTRY_COMPARE_WITH_TIMEOUT(part<QWidget>("Edit1")->width(), 900, HangGuardMilliseconds);
    QCOMPARE(part<QWidget>("Panel1")->width(), 900);
    QCOMPARE(grid->width(), 900);
    // The columns take 89 + 419 = 508 of the 900 pixels; the width gained goes to neither.
    QCOMPARE(grid->columnWidth(0), 89);
    QCOMPARE(grid->columnWidth(1), 419);
}

// A row selected low in a tall window is still in view once the window is made as small as it goes.
void MainWindowTest::keepsTheSelectedRowInViewAtTheMinimumSize()
{
    // At 18 pixels a row, 100 rows need 1800 pixels, so the list overflows even the 700 pixel
    // window.
    writeTestDataFile(numberedLines(100));
    // The new form is complete before the assignment destroys the one from init.
    m_form = createFormMain();
    m_form->resize(415, 700);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get(), HangGuardMilliseconds));
    auto *grid = part<StringGrid>("SG");
    QTRY_COMPARE_WITH_TIMEOUT(grid->rowCount(), 100, HangGuardMilliseconds);
    const int selected = grid->visibleRowCount() - 1;
    grid->setSelectedRow(selected);
    // Selecting the row must not scroll by itself, so that any later change of the top row comes
    // from the resize.
    QCOMPARE(grid->topRow(), 0);
    m_form->resize(m_form->minimumSize());
    QTRY_COMPARE_WITH_TIMEOUT(m_form->size(), m_form->minimumSize(), HangGuardMilliseconds);
    // In view means topRow <= selected < topRow + visibleRowCount. With row 29 selected and 5 rows
    // visible, the top row may be 25 to 29.
    QCOMPARE_LE(grid->topRow(), selected);
    QCOMPARE_LT(selected, grid->topRow() + grid->visibleRowCount());
}

void MainWindowTest::startsInTheSearchBoxAndTabsToTheGrid()
{
    auto *edit = part<QLineEdit>("Edit1");
    QCOMPARE(QApplication::focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), part<StringGrid>("SG"));
    QTest::keyClick(part<StringGrid>("SG"), Qt::Key_Down);
    QCOMPARE(part<StringGrid>("SG")->selectedRow(), 1);
    // Tab leaves the grid instead of moving between its cells, which closes the circle of two
    // focus stops.
    QTest::keyClick(part<StringGrid>("SG"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), edit);
}

// The hint panel's text once it shows the one expected, or any other but the one before or none:
// a wait that sees another hint ends there, and the comparison after it says what it saw.
QString MainWindowTest::hintShownAfter(const QString &before, const QString &expected) const
{
    // With "About GLOSK" expected after an empty panel, an empty text keeps the wait going and
    // "How to use this program" ends it. An empty text counts only when it is the one expected.
    const auto shownOrOther = [&] {
        const QString shown = hintPanel();
        return shown == expected || (!shown.isEmpty() && shown != before);
    };
    // A timeout only warns, because the caller compares the returned text and fails there with
    // both values.
    if (!QTest::qWaitFor(shownOrOther, HangGuardMilliseconds))
        qWarning("The hint panel kept showing \"%s\"", qPrintable(before));
    return hintPanel();
}

void MainWindowTest::showsHints_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("status");

    QTest::newRow("btnInfo") << "btnInfo"
                             << "Info"
                             << "About GLOSK";
    QTest::newRow("btnHelp") << "btnHelp"
                             << "Help"
                             << "How to use this program";
    QTest::newRow("Edit1") << "Edit1"
                           << "Find acronym"
                           << "Enter acronym and press ENTER";
}

void MainWindowTest::showsHints()
{
    QFETCH(QString, control);
    QFETCH(QString, tooltip);
    QFETCH(QString, status);
    auto *widget = part<QWidget>(qPrintable(control));
    const QPoint middle = widget->rect().center();
    // Read before the mouse moves, or the new hint could be taken for the old one.
    const QString before = hintPanel();
    QTest::mouseMove(widget, middle);
    QCOMPARE(hintShownAfter(before, status), status);
    // Sent directly, so the tooltip does not depend on the hover delay.
    QHelpEvent help(QEvent::ToolTip, middle, widget->mapToGlobal(middle));
    QApplication::sendEvent(widget, &help);
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), HangGuardMilliseconds);
    QCOMPARE(QToolTip::text(), tooltip);
    // The tooltip is shared by the whole application, and the next data row waits on its
    // visibility too.
    QToolTip::hideText();
    QCOMPARE(part<StatusBar>("StatusBar1")->panelText(1), "Datafile: 3/14/00");
}

void MainWindowTest::emptiesTheHintOverAControlWithout()
{
    auto *grid = part<StringGrid>("SG");
    const QString before = hintPanel();
    // A hint is put up first, so that the empty panel afterwards is a change and not just the
    // starting state.
    QTest::mouseMove(part<QWidget>("btnInfo"));
    QCOMPARE(hintShownAfter(before, "About GLOSK"), "About GLOSK");
    // The viewport covers the grid's rows and receives the mouse there, not the grid itself.
    QTest::mouseMove(grid->viewport(), grid->viewport()->rect().center());
    QCOMPARE(hintShownAfter("About GLOSK", QString()), QString());
}

void MainWindowTest::showsIcons()
{
    QVERIFY(!m_form->windowIcon().isNull());
    const QIcon info = part<QToolButton>("btnInfo")->icon();
    QVERIFY(!info.pixmap(16, 16).isNull());
    // Compared as images, since QPixmap has no equality operator.
    QVERIFY(info.pixmap(16, 16).toImage() != info.pixmap(16, 16, QIcon::Disabled).toImage());
    QVERIFY(!part<QToolButton>("btnHelp")->icon().pixmap(16, 16).isNull());
    QCOMPARE(part<QToolButton>("btnInfo")->focusPolicy(), Qt::NoFocus);
    QVERIFY(!part<QToolButton>("btnInfo")->autoRaise());
}

void MainWindowTest::namesItsPartsForScreenReaders()
{
    // The parameter hides the member template part, hence the direct findChild.
    const auto name = [this](const char *part) {
        QWidget *widget = m_form->findChild<QWidget *>(part);
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    QCOMPARE(name("btnInfo"), "Info");
    QCOMPARE(name("btnHelp"), "Help");

    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(part<StringGrid>("SG"));
    QAccessibleTableInterface *table = grid->tableInterface();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->columnDescription(0), "Acronym");
    QCOMPARE(table->columnDescription(1), "Meaning");
    // The column names must reach a screen reader although the header that would show them is
    // hidden.
    QVERIFY(part<StringGrid>("SG")->horizontalHeader()->isHidden());
    QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Name), "UN");
    QCOMPARE(table->cellAt(1, 1)->text(QAccessible::Name), "United Nations");
    QCOMPARE(table->selectedRows(), QList<int>{0});

    auto *edit = part<QLineEdit>("Edit1");
    edit->setText("NASA");
    QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Value), "NASA");
}

// Supplies main with a QApplication; the moc file is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow_layout.moc"
