/*
 * Drives the search box and the grid with typed characters, keys and clicks, then checks the
 * selected row, the text, its cursor and the focus. Each test starts with openForm(), which writes
 * or removes the data file, opens a window over it and sets the pointers the other helpers rely
 * on. press() and type() send straight to the search box, whichever widget has the focus, while
 * sendKeys() follows the focus from key to key. cleanup() ends each test and each data row by
 * destroying the window and removing the file.
 */
#include "fixtures.h"
#include "forms/main.h"
#include "hangguard.h"
#include "numberedlines.h"
#include "widgets/stringgrid.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

using Rows = QList<int>;

class SearchTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void entersSearchTextInCapitals();
    void enterSelectsTheNextMatchingRow_data();
    void enterSelectsTheNextMatchingRow();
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

private:
    void openForm(const QByteArray &data);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void sendKeys(const QString &keys);
    void type(const QString &text);

    std::unique_ptr<TFormMain> m_form;
    // This and m_grid belong to the form, so they are valid only from openForm() until cleanup().
    QLineEdit *m_edit = nullptr;
    StringGrid *m_grid = nullptr;
};

// Null data, as from QByteArray(), means no data file at all; data that is empty but not null
// would still be written as a file. The file has to be in its final state before the form is
// created.
void SearchTest::openForm(const QByteArray &data)
{
    if (data.isNull())
        removeTestDataFile();
    else
        writeTestDataFile(data);
    m_form = createFormMain();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get(), HangGuardMilliseconds));
    m_edit = m_form->findChild<QLineEdit *>("Edit1");
    m_grid = m_form->findChild<StringGrid *>("SG");
    m_edit->setFocus();
}

void SearchTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_edit, key, modifiers);
}

// Types text into the search box a character at a time, letters beyond ASCII included.
void SearchTest::type(const QString &text)
{
    for (const QChar c : text) {
        // The character travels only as the event's text, with no key code, because
        // QTest::keyClick() takes plain char values and could not carry É or Ω. The line edit
        // inserts the text of the event.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(m_edit, &press);
    }
}

// Keys as QKeySequence names them, separated by commas, each to whatever has the focus then.
void SearchTest::sendKeys(const QString &keys)
{
    for (const QString &name : keys.split(u',', Qt::SkipEmptyParts)) {
        const QKeyCombination key = QKeySequence(name.trimmed())[0];
        // A name of one character, such as n, also needs text to be typed, in lower case as
        // without Shift. Longer names such as Tab or Ctrl+F are sent with none.
        const QString text = name.trimmed().size() == 1 ? name.trimmed().toLower() : QString();
        QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers(), text);
        QTest::sendKeyEvent(QTest::KeyAction::Press, QApplication::focusWidget(), key.key(), text,
                            key.keyboardModifiers());
        // The focus is asked for again because the press may have moved it: n pressed in the grid
        // is released in the search box.
        QTest::sendKeyEvent(QTest::KeyAction::Release, QApplication::focusWidget(), key.key(), text,
                            key.keyboardModifiers());
    }
}

void SearchTest::cleanup()
{
    m_form.reset();
    removeTestDataFile();
}

void SearchTest::entersSearchTextInCapitals()
{
    openForm("NASA;x\r\n");
    type("nsa");
    QCOMPARE(m_edit->text(), "NSA");
    // Changing the text to capitals must not throw the text cursor to the end. With the cursor
    // after N, a gives NA|SA at position 2; pasting three characters there gives NAÉTÉ|SA at
    // position 5.
    m_edit->setCursorPosition(1);
    type("a");
    QCOMPARE(m_edit->text(), "NASA");
    QCOMPARE(m_edit->cursorPosition(), 2);
    QApplication::clipboard()->setText(u"été"_s);
    m_edit->paste();
    QCOMPARE(m_edit->text(), u"NAÉTÉSA"_s);
    QCOMPARE(m_edit->cursorPosition(), 5);
}

void SearchTest::enterSelectsTheNextMatchingRow_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("startRow");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Rows>("afterEachEnter");

    const QByteArray nasaNatoNabUn = "NASA;a\r\nNATO;b\r\nNAB;c\r\nUN;d\r\n";
    // The search begins below the selected row and wraps: from row 0 it finds NATO (1) and NAB
    // (2), passes UN, returns to NASA (0), then starts over at 1.
    QTest::newRow("cycle, wrapping") << nasaNatoNabUn << 0 << "na" << Rows{1, 2, 0, 1};
    QTest::newRow("start after the selected row") << nasaNatoNabUn << 2 << "NA" << Rows{0, 1};
    // The search comes full circle to the row it started from, so a lone match stays selected.
    QTest::newRow("the only match is selected")
            << QByteArray("UN;a\r\nNASA;b\r\nEU;c\r\n") << 1 << "NAS" << Rows{1, 1};
    QTest::newRow("a single row") << QByteArray("NASA;a\r\n") << 0 << "NA" << Rows{0};
    QTest::newRow("no match") << nasaNatoNabUn << 1 << "NX" << Rows{1};
    QTest::newRow("cell in lower case") << QByteArray("UN;a\r\nnasa;b\r\n") << 0 << "NA" << Rows{1};
    // The cell must begin with the whole text: NA does not match NAS.
    QTest::newRow("cell shorter than the text")
            << QByteArray("UN;a\r\nNA;b\r\n") << 0 << "NAS" << Rows{0};
    // The blank counts as part of the text, so NAS is passed over and NA S is found.
    QTest::newRow("trailing blank")
            << QByteArray("X;a\r\nNAS;b\r\nNA S;c\r\n") << 0 << "na " << Rows{2, 2};
    // Only the acronym is compared, so a text that runs on past the separator finds nothing.
    QTest::newRow("separator in the text")
            << QByteArray("X;a\r\nNA;b;c\r\n") << 0 << "na;b" << Rows{0};
    QTest::newRow("meaning not searched")
            << QByteArray("X;NASA\r\nY;b\r\n") << 0 << "NA" << Rows{0};
    // Every acronym begins with the empty text, yet Enter on an empty box must leave the selection
    // where it is.
    QTest::newRow("empty box") << QByteArray("X;a\r\nNASA;b\r\n") << 0 << "" << Rows{0};
    // The line without a separator is still a row, and a text beginning its first cell finds it.
    QTest::newRow("error rows") << QByteArray("X;a\r\nno separator\r\n") << 0 << "err" << Rows{1};
    // Null data makes openForm() remove the file, so this runs on what the window shows without
    // one.
    QTest::newRow("placeholder rows") << QByteArray() << 0 << "g" << Rows{0};
    // The byte C9 here and the bytes C3 89 in the next row both stand for É. The second Enter must
    // stay on row 1, which shows that ETE in row 0 does not match été.
    QTest::newRow("accented, Windows-1252")
            << QByteArray("ETE;a\r\n\xC9T\xC9;b\r\n") << 0 << u"été"_s << Rows{1, 1};
    QTest::newRow("accented, UTF-8")
            << QByteArray("ETE;a\r\n\xC3\x89T\xC3\x89;b\r\n") << 0 << u"été"_s << Rows{1, 1};
    // The reverse of the two rows above: ete passes ÉTÉ in row 1 and selects ETE in row 2.
    QTest::newRow("unaccented text, accented cell")
            << QByteArray("X;a\r\n\xC3\x89T\xC3\x89;b\r\nETE;c\r\n") << 0 << "ete" << Rows{2};
    // Ω has no place in Windows-1252 and must match nothing, neither the control character 1A nor
    // É.
    QTest::newRow("character outside Windows-1252")
            << QByteArray("X;a\r\n\x1A;b\r\n\xC9;c\r\n") << 0 << u"Ω"_s << Rows{0};
}

void SearchTest::enterSelectsTheNextMatchingRow()
{
    QFETCH(QByteArray, data);
    QFETCH(int, startRow);
    QFETCH(QString, typed);
    QFETCH(Rows, afterEachEnter);
    openForm(data);
    m_grid->setSelectedRow(startRow);
    type(typed);
    for (const int row : afterEachEnter) {
        // Each Enter searches on from the row the one before selected, so the list gives a path
        // and not separate results.
        press(Qt::Key_Return);
        QCOMPARE(m_grid->selectedRow(), row);
    }
    QVERIFY(m_edit->hasFocus());
}

void SearchTest::keypadEnterSearchesToo()
{
    openForm("NASA;a\r\nUN;b\r\nNATO;c\r\n");
    type("NA");
    // Qt has separate key codes for the keypad's Enter and the main Return key, so each needs its
    // own check.
    press(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(m_grid->selectedRow(), 2);
    QVERIFY(m_edit->hasFocus());
}

void SearchTest::searchesOnFromARowClickedInTheGrid()
{
    openForm("NASA;a\r\nNATO;b\r\nNAB;c\r\nUN;d\r\n");
    // The click lands in the second column, yet it must select the row. The search then goes on
    // from row 2: UN does not match, and wrapping gives row 0.
    const QRect nab = m_grid->visualRect(m_grid->model()->index(2, 1));
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, nab.center());
    QCOMPARE(m_grid->selectedRow(), 2);
    type("NA");
    press(Qt::Key_Return);
    QCOMPARE(m_grid->selectedRow(), 0);
}

void SearchTest::keysMoveTheSelection_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("to");

    // 100 rows, 14 fully visible: a page is 13 rows. The core's tests hold every case of the
    // steps; these show the form wiring them to the grid.
    QTest::newRow("Down") << 5 << Qt::Key_Down << 6;
    QTest::newRow("Up on the first row") << 0 << Qt::Key_Up << 0;
    QTest::newRow("Page Down") << 20 << Qt::Key_PageDown << 33;
    // 10 - 13 would be -3, so the step stops at row 0.
    QTest::newRow("Page Up near the top") << 10 << Qt::Key_PageUp << 0;
}

void SearchTest::keysMoveTheSelection()
{
    QFETCH(int, from);
    QFETCH(Qt::Key, key);
    QFETCH(int, to);
    openForm(numberedLines(100));
    // Rows are 18 pixels high, so 14 * 18 = 252 pixels plus the frame at top and bottom leave room
    // for exactly 14. The page steps depend on this count, hence the wait for it below.
    m_grid->setFixedHeight(14 * 18 + 2 * m_grid->frameWidth());
    QTRY_COMPARE_WITH_TIMEOUT(m_grid->visibleRowCount(), 14, HangGuardMilliseconds);
    m_grid->setSelectedRow(from);
    press(key);
    QCOMPARE(m_grid->selectedRow(), to);
    QVERIFY(m_edit->hasFocus());
}

void SearchTest::pageDownKeepsTheLastVisibleRowInView()
{
    openForm(numberedLines(100));
    // The 5 extra pixels show a strip of a fifteenth row, which must not count as visible or
    // lengthen the page.
    m_grid->setFixedHeight(14 * 18 + 5 + 2 * m_grid->frameWidth());
    QTRY_COMPARE_WITH_TIMEOUT(m_grid->visibleRowCount(), 14, HangGuardMilliseconds);
    press(Qt::Key_PageDown);
    // Row 13 is the last of the fully visible rows 0 to 13, so nothing scrolls yet.
    QCOMPARE(m_grid->selectedRow(), 13);
    QCOMPARE(m_grid->topRow(), 0);
    press(Qt::Key_PageDown);
    QCOMPARE(m_grid->selectedRow(), 26);
    // The view now shows rows 13 to 26: the row that was last in view is the first, and the
    // selected row 26 is the last that fits.
    QCOMPARE(m_grid->topRow(), 13);
}

void SearchTest::keysLeaveTheTextCursorAlone_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("row");

    // The selection starts on row 5. Shift and Ctrl must change nothing about the step, so Down
    // gives 6 and Up gives 4 in each form.
    QTest::newRow("Down") << Qt::Key_Down << Qt::KeyboardModifiers() << 6;
    QTest::newRow("Up") << Qt::Key_Up << Qt::KeyboardModifiers() << 4;
    QTest::newRow("Shift+Down") << Qt::Key_Down << Qt::KeyboardModifiers(Qt::ShiftModifier) << 6;
    QTest::newRow("Shift+Up") << Qt::Key_Up << Qt::KeyboardModifiers(Qt::ShiftModifier) << 4;
    QTest::newRow("Ctrl+Down") << Qt::Key_Down << Qt::KeyboardModifiers(Qt::ControlModifier) << 6;
    QTest::newRow("Ctrl+Up") << Qt::Key_Up << Qt::KeyboardModifiers(Qt::ControlModifier) << 4;
    QTest::newRow("Page Down") << Qt::Key_PageDown << Qt::KeyboardModifiers() << 5 + 13;
}

void SearchTest::keysLeaveTheTextCursorAlone()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, row);
    openForm(numberedLines(100));
    m_grid->setFixedHeight(14 * 18 + 2 * m_grid->frameWidth());
    QTRY_COMPARE_WITH_TIMEOUT(m_grid->visibleRowCount(), 14, HangGuardMilliseconds);
    m_grid->setSelectedRow(5);
    type("abcd");
    // Two steps left put the text cursor at 2, in the middle of ABCD, where a jump to either end
    // would show.
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    press(key, modifiers);
    QCOMPARE(m_grid->selectedRow(), row);
    QCOMPARE(m_edit->text(), "ABCD");
    QCOMPARE(m_edit->cursorPosition(), 2);
    QVERIFY(!m_edit->hasSelectedText());
    QVERIFY(m_edit->hasFocus());
}

void SearchTest::typingInTheGridGoesToTheSearchBox()
{
    openForm("NASA;a\r\nUN;b\r\nNATO;c\r\n");
    m_grid->setFocus();
    // The grid gets the n and the search box the a, since the first character moves the focus.
    // Typing alone leaves row 0 selected; only Enter moves on to NATO in row 2.
    sendKeys("n, a");
    QCOMPARE(m_edit->text(), "NA");
    QVERIFY(m_edit->hasFocus());
    QCOMPARE(m_grid->selectedRow(), 0);
    press(Qt::Key_Return);
    QCOMPARE(m_grid->selectedRow(), 2);

    m_grid->setFocus();
    // Step keys, unlike characters, are handled by the grid itself and leave focus and text alone.
    QTest::keyClick(m_grid, Qt::Key_Up);
    QCOMPARE(m_grid->selectedRow(), 1);
    QVERIFY(m_grid->hasFocus());
    QCOMPARE(m_edit->text(), "NA");
}

void SearchTest::copyInTheSearchBoxCopiesItsText()
{
    openForm("NASA;a\r\nUN;b\r\n");
    type("nas");
    m_edit->selectAll();
    // Cleared so that earlier contents cannot pass the check. NAS differs from the selected row's
    // NASA, so the result also tells which of the two was copied.
    QApplication::clipboard()->clear();
    press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), "NAS");
}

void SearchTest::keysTakeTheFocusToTheSearchBox_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<QString>("textAfter");

    // The expected text shows whether the old XM was replaced (N) or added to (XMN).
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
    // End first puts the text cursor behind XM with nothing selected, so N can replace the text
    // only if Ctrl+F selects it all.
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
void SearchTest::keysTakeTheFocusToTheSearchBox()
{
    QFETCH(QString, focus);
    QFETCH(QString, keys);
    QFETCH(QString, focusAfter);
    QFETCH(QString, textAfter);
    openForm("NASA;a\r\nUN;b\r\n");
    type("xm");
    // For Edit1 this changes nothing, as the box already has the focus; its text stays unselected,
    // which the Escape row relies on.
    m_form->findChild<QWidget *>(focus)->setFocus();
    sendKeys(keys);
    QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
    QCOMPARE(m_edit->text(), textAfter);
}

QTEST_MAIN(SearchTest)
#include "tst_mainwindow_search.moc"
