/*
 * Feeds key and mouse events to a window of two line edits and checks what has acted while input
 * is held and what acts once it is let go. The window's callback sorts each input as free, waiting
 * or urgent, and its counters record the shortcuts and double clicks that got through. Each test
 * starts from a new window with the focus in `free`, and sends its input to the native window
 * rather than to a box. Tests of waiting input check once before release() and once after it.
 */
#include "hangguard.h"
#include "widgets/inputhold.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

// A window of two boxes: input for `waiting` waits, Ctrl+U is urgent, the rest is free. Ctrl+W is
// a shortcut of `waiting`, Ctrl+U one of the window.
class Window : public QWidget
{
public:
    Window()
    {
        auto *layout = new QVBoxLayout(this);
        free->setObjectName("free");
        waiting->setObjectName("waiting");
        layout->addWidget(free);
        layout->addWidget(waiting);
        addShortcut(waiting, QKeySequence("Ctrl+W"), Qt::WidgetWithChildrenShortcut, &shortcuts);
        addShortcut(this, QKeySequence("Ctrl+U"), Qt::WindowShortcut, &urgentShortcuts);
        // Filters `waiting` alone, so doubleClicks counts just the double clicks delivered to that
        // box.
        waiting->installEventFilter(this);
        hold = new InputHold(this, [this](QWidget *target, const QInputEvent &input) {
            // Comes before the test of the target, so Ctrl+U is urgent even with the focus in
            // `waiting`. The type is checked first because the cast to QKeyEvent is valid only for
            // key events.
            if (input.type() == QEvent::ShortcutOverride
                && static_cast<const QKeyEvent &>(input).keyCombination()
                           == QKeyCombination(Qt::ControlModifier, Qt::Key_U))
                return InputHold::Timing::Urgent;
            return target == waiting ? InputHold::Timing::Waits : InputHold::Timing::Free;
        });
    }

    QLineEdit *free = new QLineEdit;
    QLineEdit *waiting = new QLineEdit;
    InputHold *hold;
    int shortcuts = 0;
    int urgentShortcuts = 0;
    int doubleClicks = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick)
            ++doubleClicks;
        // Counts without consuming: the box still gets the event.
        return false;
    }

private:
    void addShortcut(QWidget *widget, const QKeySequence &keys, Qt::ShortcutContext context,
                     int *count)
    {
        auto *action = new QAction(widget);
        action->setShortcut(keys);
        // With WidgetWithChildrenShortcut, Ctrl+W needs the focus in `waiting`; with
        // WindowShortcut, Ctrl+U works from either box.
        action->setShortcutContext(context);
        connect(action, &QAction::triggered, this, [count] { ++*count; });
        widget->addAction(action);
    }
};

class InputHoldTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void freeInputActsAtOnce();
    void inputThatWaitsActsOnRelease();
    void inputAfterHeldInputGoesWhereItWouldGoThen();
    void aHeldShortcutActsOnRelease();
    void urgentInputActsWhileInputWaits();
    void clicksStayWhatTheyWere();
    void letsAllInputThroughOnceReleased();

private:
    void type(const char *text);
    void click(QWidget *widget, bool twice = false);

    std::unique_ptr<Window> m_window;
};

void InputHoldTest::init()
{
    m_window = std::make_unique<Window>();
    m_window->show();
    // The native window that type() and click() send to exists only once the window is shown, so
    // this must come before any input.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), HangGuardMilliseconds));
    m_window->free->setFocus();
}

void InputHoldTest::cleanup()
{
    m_window.reset();
}

// As a user types: through the window, to whatever has the focus.
void InputHoldTest::type(const char *text)
{
    for (; *text; ++text)
        QTest::keyClick(m_window->windowHandle(), *text);
}

void InputHoldTest::click(QWidget *widget, bool twice)
{
    // The event goes to the whole window, so the middle of the box is turned into window
    // coordinates.
    const QPoint place = widget->mapTo(m_window.get(), widget->rect().center());
    if (twice)
        QTest::mouseDClick(m_window->windowHandle(), Qt::LeftButton, {}, place);
    else
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, place);
}

void InputHoldTest::freeInputActsAtOnce()
{
    type("ab");
    QCOMPARE(m_window->free->text(), "ab");
}

void InputHoldTest::inputThatWaitsActsOnRelease()
{
    m_window->waiting->setFocus();
    type("ab");
    QCOMPARE(m_window->waiting->text(), "");
    m_window->hold->release();
    QCOMPARE(m_window->waiting->text(), "ab");
}

// A held click moves no focus; the keys after it wait too, and go where the click sends them.
void InputHoldTest::inputAfterHeldInputGoesWhereItWouldGoThen()
{
    click(m_window->waiting);
    type("x");
    QVERIFY(m_window->free->hasFocus());
    // Joining the two texts shows in one comparison that "x" has reached neither box.
    QCOMPARE(m_window->free->text() + m_window->waiting->text(), "");
    m_window->hold->release();
    QVERIFY(m_window->waiting->hasFocus());
    QCOMPARE(m_window->waiting->text(), "x");
    QCOMPARE(m_window->free->text(), "");
}

void InputHoldTest::aHeldShortcutActsOnRelease()
{
    m_window->waiting->setFocus();
    QTest::keyClick(m_window->windowHandle(), Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(m_window->shortcuts, 0);
    m_window->hold->release();
    QCOMPARE(m_window->shortcuts, 1);
}

void InputHoldTest::urgentInputActsWhileInputWaits()
{
    m_window->waiting->setFocus();
    type("a");
    QTest::keyClick(m_window->windowHandle(), Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(m_window->urgentShortcuts, 1);
    m_window->hold->release();
    QCOMPARE(m_window->waiting->text(), "a");
    // Still 1: release() hands back the held "a" but does not run the shortcut a second time.
    QCOMPARE(m_window->urgentShortcuts, 1);
}

// Qt makes double clicks of presses close in time: a held double click is one, two held clicks
// apart are none, and no handed-back press is a double click of itself.
void InputHoldTest::clicksStayWhatTheyWere()
{
    click(m_window->waiting, true);
    click(m_window->waiting);
    click(m_window->waiting);
    // Nothing has reached the box yet. After the release the count must be exactly 1, from the
    // first click() call; a 2 would mean that the two single clicks were joined or a press was
    // counted twice.
    QCOMPARE(m_window->doubleClicks, 0);
    m_window->hold->release();
    QCOMPARE(m_window->doubleClicks, 1);
}

void InputHoldTest::letsAllInputThroughOnceReleased()
{
    m_window->hold->release();
    // Released before any input came, the hold stays open: "ab" then shows in `waiting` with no
    // further release().
    QVERIFY(!m_window->hold->isHolding());
    m_window->waiting->setFocus();
    type("ab");
    QCOMPARE(m_window->waiting->text(), "ab");
}

QTEST_MAIN(InputHoldTest)
#include "tst_inputhold.moc"
