/*
 * Tests the dialog in its Info and Help modes, its link, and the buttons and keys of the main
 * window that open it. ShowInfo and ShowHelp return only once the dialog closes, so a test first
 * queues a zero timer; its lambda runs in the dialog's own event loop, notes what it sees and
 * closes the dialog, and the test compares the notes afterwards. Each test starts with a fresh
 * dialog and with links routed to a recorder. Once a test opens the main window, dialog() gives
 * that window's dialog instead.
 */
#include "fixtures.h"
#include "forms/about.h"
#include "forms/main.h"
#include "hangguard.h"
#include "widgets/contrast.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

#include <functional>

// Takes the place of the desktop's web browser.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this slot by the name that init() passes as a string, so the name and
    // the QUrl parameter must stay as they are.
    void open(const QUrl &url) { opened.append(url); }
};

// What whileOpen() saw of the dialog, copied out so that it can be compared after the dialog has
// closed.
struct DialogView
{
    QStringList wrappedLines;
    QStringList linesBelowTheBox;
    // Not 0, so that a view that was never filled in does not pass for one scrolled to the top.
    int memoScroll = -1;
    QString caption;
    bool memoShown = false;
    QRect memo;
    bool labelsShown = false;
};

class AboutTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsEachModeAfterTheOther_data();
    void showsEachModeAfterTheOther();
    void enterClosesTheDialog();
    void holdsTheHelpTextLineByLine();
    void letsAScreenReaderReadTheHelpText();
    void laysOutItsParts();
    void coloursTheLinkWhileItIsPressed();
    void clickOpensTheLinksOwnText();
    void opensOnlyWebAddresses();
    void tellsWhenNothingCanOpenTheLink();
    void tabAndEnterOpenTheLink();
    void readsInALightAndADarkPalette_data();
    void readsInALightAndADarkPalette();
    void showsEveryHelpLineWhole();
    void showsTheHelpFromItsFirstLine();
    void f1ShowsHelp();
    void ctrlQClosesTheProgram();

private:
    // Finds a part by its object name at any depth below the dialog. The result is null when the
    // name or the type does not match.
    template<typename T = QWidget>
    T *part(const char *name) const
    {
        return dialog()->findChild<T *>(name);
    }
    void openFormMain();
    DialogView whileOpen(const std::function<void()> &show);
    void noteHowTheHelpTextShows(DialogView &view) const;
    QColor linkColour() const
    {
        return part<QLabel>("LblURL")->palette().color(QPalette::WindowText);
    }

    // The dialog under test: the main window's own once the window is open, made the first time
    // the window shows it; else one of the test's.
    TFormAbout *dialog() const
    {
        // Null while the main window is open but has not shown its dialog yet, so the tests that
        // open the window ask for the dialog only once it has been called up.
        return m_form ? m_form->findChild<TFormAbout *>() : m_ownDialog.get();
    }

    // Null unless the test has called openFormMain(); dialog() chooses by it.
    std::unique_ptr<TFormMain> m_form;
    std::unique_ptr<TFormAbout> m_ownDialog;
    UrlRecorder m_browser;
};

void AboutTest::init()
{
    m_ownDialog = std::make_unique<TFormAbout>();
    m_browser.opened.clear();
    // The schemes that the dialog must refuse are routed to the recorder too, so that opening one
    // of them would be noticed.
    for (const char *scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::setUrlHandler(scheme, &m_browser, "open");
}

void AboutTest::cleanup()
{
    // The handlers belong to the whole process and not to one dialog, so they are taken back after
    // each test.
    for (const char *scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::unsetUrlHandler(scheme);
    m_form.reset();
    m_ownDialog.reset();
}

// The main window, whose buttons and keys show the dialog; it has no data file.
void AboutTest::openFormMain()
{
    m_form = createFormMain();
}

// Runs `show`, which opens the dialog modally, notes how the dialog looks once it is open, and
// closes it with Enter.
DialogView AboutTest::whileOpen(const std::function<void()> &show)
{
    DialogView view;
    // Queued before show() is called, because that call blocks until the dialog closes. The lambda
    // may hold references to `view` and to this frame, which lives on while show() runs.
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY_WITH_TIMEOUT(dialog()->isVisible(), HangGuardMilliseconds);
        view.caption = dialog()->windowTitle();
        view.memoShown = part("Memo1")->isVisible();
        view.memo = part("Memo1")->geometry();
        view.labelsShown = part("lblComments")->isVisible() && part("lblComments2")->isVisible();
        noteHowTheHelpTextShows(view);
        QTest::keyClick(dialog()->focusWidget(), Qt::Key_Return);
    });
    show();
    return view;
}

// The lines of the help text that wrap, and those that reach below the box.
void AboutTest::noteHowTheHelpTextShows(DialogView &view) const
{
    const auto *memo = part<QPlainTextEdit>("Memo1");
    view.memoScroll = memo->verticalScrollBar()->value();
    for (QTextBlock line = memo->document()->begin(); line.isValid(); line = line.next()) {
        // Each block is one line of the text, so a block laid out in two or more lines has been
        // wrapped to the width of the box.
        if (line.layout()->lineCount() > 1)
            view.wrappedLines.append(line.text());
        // Measured at the end of the block, so that the last part of a wrapped line counts as
        // well. cursorRect() is relative to the viewport, hence the comparison with the viewport's
        // height.
        QTextCursor end(line);
        end.movePosition(QTextCursor::EndOfBlock);
        if (memo->cursorRect(end).bottom() > memo->viewport()->height())
            view.linesBelowTheBox.append(line.text());
    }
}

void AboutTest::showsEachModeAfterTheOther_data()
{
    QTest::addColumn<QStringList>("buttons");

    // The window makes its dialog once and shows it again, so each mode must undo what the other
    // has set. Showing Help twice checks that a mode also stands being repeated.
    QTest::newRow("Info, then Help") << QStringList{"btnInfo", "btnHelp"};
    QTest::newRow("Help, then Info") << QStringList{"btnHelp", "btnInfo"};
    QTest::newRow("Help twice, then Info") << QStringList{"btnHelp", "btnHelp", "btnInfo"};
}

void AboutTest::showsEachModeAfterTheOther()
{
    QFETCH(QStringList, buttons);
    openFormMain();
    for (const QString &button : buttons) {
        auto *tool = m_form->findChild<QToolButton *>(button);
        // click() returns only after whileOpen() has closed the dialog, so the next button meets a
        // closed one.
        const DialogView view = whileOpen([tool] { tool->click(); });
        QVERIFY(!dialog()->isVisible());
        if (button == "btnHelp") {
            QCOMPARE(view.caption, "Help");
            QVERIFY(view.memoShown);
            QCOMPARE(view.memo, QRect(7, 47, 390, 175));
            QVERIFY(!view.labelsShown);
        } else {
            QCOMPARE(view.caption, "Info");
            QVERIFY(!view.memoShown);
            QVERIFY(view.labelsShown);
        }
    }
}

void AboutTest::enterClosesTheDialog()
{
    // Noted here and checked after ShowInfo() returns: a failed check in the lambda would leave
    // only the lambda, with the dialog still open and the test waiting in it.
    bool focusOnOk = false;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY_WITH_TIMEOUT(dialog()->isVisible(), HangGuardMilliseconds);
        focusOnOk = dialog()->focusWidget() == part("btnOK");
        // The Enter key of the number pad, which Qt tells apart from Key_Return; whileOpen() uses
        // the latter.
        QTest::keyClick(part("btnOK"), Qt::Key_Enter, Qt::KeypadModifier);
    });
    dialog()->ShowInfo();
    QVERIFY(focusOnOk);
    QCOMPARE(dialog()->result(), int(QDialog::Accepted));
}

void AboutTest::holdsTheHelpTextLineByLine()
{
    // Compared whole and untrimmed, so the spaces at either end of a line, the empty lines and the
    // spelling all count.
    const QStringList lines{
            " Typ (part of) the acronym and press ENTER.",
            " The search function is not case-sensitive.",
            "",
            " Each time you press ENTER, the list jumps to the next line that starts with  ",
            " you searh criterium.",
            "",
            QString(59, u'_'),
            " The file GLOSK.DAT contains the list with acronyms. This file must reside ",
            " in the same directory as the executable GLOSK.EXE. ",
            " The newest version of GLOSK.DAT can be found at  the Korvalheim-website",
            "  in the section DOWNLOADS, as file GLOSKDATx.ZIP. ",
    };
    const auto *memo = part<QPlainTextEdit>("Memo1");
    QCOMPARE(memo->toPlainText().split(u'\n'), lines);
    QVERIFY(memo->isReadOnly());
}

// Whole, as the dialog's description while it shows the help; and line by line in the text box,
// whose text cursor the keys move.
void AboutTest::letsAScreenReaderReadTheHelpText()
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(dialog());
    QString described;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY_WITH_TIMEOUT(dialog()->isVisible(), HangGuardMilliseconds);
        described = accessible->text(QAccessible::Description);
        dialog()->accept();
    });
    dialog()->ShowHelp();
    // The description leaves out the leading spaces, the empty lines and the rule of underscores,
    // so the third sentence follows straight on the second.
    QVERIFY(described.startsWith("Typ (part of) the acronym and press ENTER.\n"
                                 "The search function is not case-sensitive.\n"
                                 "Each time you press ENTER"));
    QVERIFY(!described.contains("___"));
    // Showing the Info mode after the help must clear the description, or a screen reader would
    // read the help there as well.
    whileOpen([this] { dialog()->ShowInfo(); });
    QCOMPARE(accessible->text(QAccessible::Description), QString());

    auto *memo = part<QPlainTextEdit>("Memo1");
    // The dialog was last shown in its Info mode, which hides the box, so it is made visible again
    // by hand.
    memo->show();
    memo->setFocus();
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(memo);
    QCOMPARE(box->text(QAccessible::Name), "Usage notes");
    QVERIFY(box->state().readOnly);
    QAccessibleTextInterface *text = box->textInterface();
    QVERIFY(text);
    int start = -1;
    int end = -1;
    // Asks for the line around the text cursor, so that after a key moves the cursor the same call
    // gives the new line. trimmed() takes off the leading space and any line end.
    QCOMPARE(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end)
                     .trimmed(),
             "Typ (part of) the acronym and press ENTER.");
    QTest::keyClick(memo, Qt::Key_Down);
    QCOMPARE(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end)
                     .trimmed(),
             "The search function is not case-sensitive.");
}

void AboutTest::laysOutItsParts()
{
    QCOMPARE(dialog()->size(), QSize(419, 324));
    // Equal limits keep the user from resizing the dialog, on which the fixed positions below
    // rest.
    QCOMPARE(dialog()->minimumSize(), dialog()->maximumSize());
    QCOMPARE(part("btnOK")->geometry(), QRect(171, 292, 77, 27));
    QVERIFY(part<QPushButton>("btnOK")->isDefault());
    QCOMPARE(part("Panel1")->geometry(), QRect(8, 4, 405, 281));
    QCOMPARE(part("ProgramIcon")->geometry(), QRect(8, 8, 32, 32));
    QVERIFY(!part<QLabel>("ProgramIcon")->pixmap().isNull());
    QCOMPARE(part<QLabel>("lblProduct")->text(), "Glosk");
    QCOMPARE(part<QLabel>("lblVersie")->text(), "Version 1.1");
    QCOMPARE(part<QLabel>("lblComments")->text(), "Find the meaning of acronyms");
    QCOMPARE(part("lblComments2")->geometry(), QRect(10, 192, 383, 29));
    const auto *link = part<QLabel>("LblURL");
    // Compares where the text starts and not where the label does. With a margin of 2, for
    // example, the label would stand at (8, 229) and its text still at (10, 231).
    QCOMPARE(link->pos() + QPoint(link->margin(), link->margin()), QPoint(10, 231));
    QCOMPARE(part("lblCopyright")->pos(), QPoint(10, 260));
    QCOMPARE(part("LblURL")->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(part("LblURL")->font().underline());
}

void AboutTest::coloursTheLinkWhileItIsPressed()
{
    // show() does not block as ShowInfo() does, so the test can send mouse events directly,
    // without a timer.
    dialog()->show();
    auto *link = part<QLabel>("LblURL");
    QCOMPARE(linkColour(), QColor(Qt::blue));
    QTest::mousePress(link, Qt::LeftButton);
    QCOMPARE(linkColour(), QColor(Qt::red));
    QTest::mouseRelease(link, Qt::LeftButton);
    QCOMPARE(linkColour(), QColor(Qt::blue));
}

void AboutTest::clickOpensTheLinksOwnText()
{
    dialog()->show();
    auto *link = part<QLabel>("LblURL");
    QCOMPARE(link->text(), GLOSK_WEBSITE_URL);
    QTest::mouseClick(link, Qt::LeftButton);
    // Exactly one entry: a click that opened the address twice would fail here.
    QCOMPARE(m_browser.opened, QList<QUrl>{QUrl(link->text())});
    QVERIFY(dialog()->isVisible());
}

void AboutTest::opensOnlyWebAddresses()
{
    dialog()->show();
    auto *link = part<QLabel>("LblURL");
    // A local file, a mail address, a name without a scheme, and an address that starts like a web
    // address but holds a space.
    for (const char *text : {"file:///etc/passwd", "mailto:a@glosk.example", "glosk.example",
                             "http://glosk.example/ x"}) {
        link->setText(text);
        QTest::mouseClick(link, Qt::LeftButton);
    }
    QCOMPARE(m_browser.opened, QList<QUrl>{});
}

// The offscreen platform's desktop opens nothing, as a desktop without xdg-open or a browser.
void AboutTest::tellsWhenNothingCanOpenTheLink()
{
    // Without the recorder the request goes on to the platform itself, where it fails.
    QDesktopServices::unsetUrlHandler("https");
    dialog()->show();
    auto *link = part<QLabel>("LblURL");
    QString told;
    Qt::TextInteractionFlags selectable;
    // The box runs its own event loop inside the mouse click below, so the look at it has to be
    // queued beforehand.
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()),
                                 HangGuardMilliseconds);
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        told = box->text();
        selectable = box->textInteractionFlags();
        box->accept();
    });
    QTest::mouseClick(link, Qt::LeftButton);
    // The message ends with the address on a line of its own, and the keyboard can select it, so
    // the user can still copy it.
    QVERIFY2(told.endsWith("\n\n" + link->text()), qPrintable(told));
    QVERIFY(selectable & Qt::TextSelectableByKeyboard);
    QVERIFY(dialog()->isVisible());
}

// OK has the focus, Tab takes it to the link, and Enter opens it.
void AboutTest::tabAndEnterOpenTheLink()
{
    dialog()->show();
    // A widget gets the keyboard focus only in an active window; without this wait focusWidget()
    // could still be null.
    QVERIFY(QTest::qWaitForWindowActive(dialog(), HangGuardMilliseconds));
    part("btnOK")->setFocus();
    QTest::keyClick(part("btnOK"), Qt::Key_Tab);
    auto *link = part<QLabel>("LblURL");
    QCOMPARE(QApplication::focusWidget(), link);
    QTest::keyClick(link, Qt::Key_Return);
    QCOMPARE(m_browser.opened, QList<QUrl>{QUrl(link->text())});
    // Enter went to the link and not to the default button, which would have closed the dialog.
    QVERIFY(dialog()->isVisible());
}

void AboutTest::readsInALightAndADarkPalette_data()
{
    QTest::addColumn<QColor>("window");

    QTest::newRow("light") << QColor(0xEF, 0xEF, 0xEF);
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("Adwaita dark") << QColor(0x35, 0x35, 0x35);
    QTest::newRow("black") << QColor(Qt::black);
}

void AboutTest::readsInALightAndADarkPalette()
{
    QFETCH(QColor, window);
    QPalette palette = dialog()->palette();
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, isDark(window) ? Qt::white : Qt::black);
    dialog()->setPalette(palette);
    dialog()->show();
    auto *link = part<QLabel>("LblURL");
    const auto textColour
            = [](const QWidget *label) { return label->palette().color(QPalette::WindowText); };
    // By the usual WCAG formula pure blue has a contrast of about 8.6 on white but only about 2.4
    // on black, so a dark window needs a lighter blue.
    QVERIFY(contrastRatio(linkColour(), window) >= 4.5);
    QVERIFY(contrastRatio(textColour(part("lblCopyright")), window) >= 4.5);
    // Saturation runs from 0 to 255, so a value below 32 is close to grey.
    QVERIFY(textColour(part("lblCopyright")).hslSaturation() < 32);
    QVERIFY(linkColour().blue() > linkColour().red());
    if (!isDark(window))
        QCOMPARE(linkColour(), QColor(Qt::blue));
    QTest::mousePress(link, Qt::LeftButton);
    QVERIFY(linkColour().red() > linkColour().blue());
    // Only a dark window asks for contrast here. A light one keeps pure red, which by the same
    // formula reaches just about 4.0 on white.
    if (isDark(window))
        QVERIFY(contrastRatio(linkColour(), window) >= 4.5);
    else
        QCOMPARE(linkColour(), QColor(Qt::red));
    QTest::mouseRelease(link, Qt::RightButton);
}

void AboutTest::showsEveryHelpLineWhole()
{
    const DialogView view = whileOpen([this] { dialog()->ShowHelp(); });
    // Compares the lines themselves and not their number, so that a failure names the line at
    // fault.
    QCOMPARE(view.wrappedLines, QStringList());
    QCOMPARE(view.linesBelowTheBox, QStringList());
}

void AboutTest::showsTheHelpFromItsFirstLine()
{
    auto *memo = part<QPlainTextEdit>("Memo1");
    // The first showing is left with both the text cursor and the scroll bar at the end; the
    // second must bring both back to the start.
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY_WITH_TIMEOUT(dialog()->isVisible(), HangGuardMilliseconds);
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
        memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
        dialog()->accept();
    });
    dialog()->ShowHelp();
    const DialogView view = whileOpen([this] { dialog()->ShowHelp(); });
    QCOMPARE(view.memoScroll, 0);
    QCOMPARE(memo->textCursor().position(), 0);
}

void AboutTest::f1ShowsHelp()
{
    openFormMain();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get(), HangGuardMilliseconds));
    // The key goes to whichever widget has the focus, as a user's would, and must open the help
    // from there.
    const DialogView view
            = whileOpen([this] { QTest::keyClick(m_form->focusWidget(), Qt::Key_F1); });
    QCOMPARE(view.caption, "Help");
    QVERIFY(view.memoShown);
}

void AboutTest::ctrlQClosesTheProgram()
{
    // The keys come from the platform. Where it has none the test is skipped, and where it has
    // several the first one is pressed.
    const QList<QKeySequence> quit = QKeySequence::keyBindings(QKeySequence::Quit);
    if (quit.isEmpty())
        QSKIP("This platform has no key to quit a program");
    openFormMain();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get(), HangGuardMilliseconds));
    QTest::keySequence(m_form->focusWidget(), quit.constFirst());
    QVERIFY(!m_form->isVisible());
}

QTEST_MAIN(AboutTest)
#include "tst_about.moc"
