// A label that is a link, pressed by the mouse, the keys and a screen reader: what it tells, in
// order.

#include "widgets/linklabel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMouseEvent>
#include <QTest>

// Each test, and each data row, gets a new visible label whose three signals append their names to
// one list, so a comparison with that list checks the order and the number of signals at once.
class LinkLabelTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tellsItsPressReleaseAndActivation_data();
    void tellsItsPressReleaseAndActivation();
    void isALinkWithAPressActionForScreenReaders();

private:
    void take(const QString &step);

    LinkLabel *m_link = nullptr;
    QStringList m_told;
};

void LinkLabelTest::init()
{
    // The same test object serves every row, so names left from the last row would otherwise count
    // in this one.
    m_told.clear();
    m_link = new LinkLabel;
    m_link->setText("https://glosk.example/");
    // The pairs share one type, so the three signals must keep the same signature to stand in one
    // list. Each lambda holds its own QString of the name.
    for (const auto &[signal, name] :
         {std::pair{&LinkLabel::pressed, "pressed"}, std::pair{&LinkLabel::released, "released"},
          std::pair{&LinkLabel::activated, "activated"}})
        connect(m_link, signal, this, [this, name = QString(name)] { m_told << name; });
    m_link->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_link));
}

void LinkLabelTest::cleanup()
{
    // The label has no parent, so it is deleted here; init() makes the next one.
    delete m_link;
}

static Qt::MouseButton buttonNamed(const QString &name)
{
    // Any other word, a misspelt one too, means the left button.
    return name == "right" ? Qt::RightButton : name == "middle" ? Qt::MiddleButton : Qt::LeftButton;
}

// A step: "press BUTTON", "release BUTTON", "release BUTTON outside", "second press" (of a double
// click), "key KEYS" (a press and a release, as QKeySequence names them), "key press KEY",
// "key release KEY", "repeat KEY" (a press the keyboard repeats), or "click".
void LinkLabelTest::take(const QString &step)
{
    const QStringList words = step.split(u' ');
    const QPoint inside(2, 2);
    if (words[0] == "press") {
        QTest::mousePress(m_link, buttonNamed(words[1]), {}, inside);
    } else if (words[0] == "release") {
        // "release left outside" has three words, "release left" two.
        const bool outside = words.size() > 2;
        QTest::mouseRelease(m_link, buttonNamed(words[1]), {}, outside ? QPoint(-5, -5) : inside);
    } else if (words[0] == "second") {
        // Sent by hand as the second press alone, so that its release stays a step of its own.
        QMouseEvent press(QEvent::MouseButtonDblClick, inside, m_link->mapToGlobal(inside),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_link, &press);
    } else if (words[0] == "click") {
        m_link->click();
    } else {
        // "key Return" gives both a press and a release, "key press Return" and "repeat Return"
        // only a press, "key release Return" only a release.
        const bool pressing = words[0] != "key" || words[1] != "release";
        const bool releasing = words[0] == "key" && words[1] != "press";
        // The key is the last word in each form. "Ctrl+Return" is read as Key_Return with the
        // Control modifier.
        const QKeyCombination key = QKeySequence(words.last())[0];
        // Qt marks keys of the keypad with KeypadModifier, which the name "Enter" does not bring
        // along, so it is added here.
        const auto modifiers = key.keyboardModifiers()
                               | (key.key() == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        if (pressing) {
            // The last argument marks the press as an auto-repeat, which is all that sets "repeat"
            // apart from "key press".
            QKeyEvent press(QEvent::KeyPress, key.key(), modifiers, QString(),
                            words[0] == "repeat");
            QCoreApplication::sendEvent(m_link, &press);
        }
        if (releasing) {
            QKeyEvent release(QEvent::KeyRelease, key.key(), modifiers);
            QCoreApplication::sendEvent(m_link, &release);
        }
    }
}

void LinkLabelTest::tellsItsPressReleaseAndActivation_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("told");

    const QStringList click{"pressed", "released", "activated"};
    const QStringList pressAndRelease{"pressed", "released"};
    QTest::newRow("a left click") << QStringList{"press left", "release left"} << click;
    QTest::newRow("a right click")
            << QStringList{"press right", "release right"} << pressAndRelease;
    QTest::newRow("a middle click")
            << QStringList{"press middle", "release middle"} << pressAndRelease;
    QTest::newRow("a left press released outside")
            << QStringList{"press left", "release left outside"} << pressAndRelease;
    // Five names in all: pressed, released, activated, then pressed, released. The second release
    // adds no activation.
    QTest::newRow("a double click activates once")
            << QStringList{"press left", "release left", "second press", "release left"}
            << click + pressAndRelease;
    QTest::newRow("Enter") << QStringList{"key Return"} << click;
    QTest::newRow("keypad Enter") << QStringList{"key Enter"} << click;
    QTest::newRow("Space") << QStringList{"key Space"} << click;
    // Four key events, three names: the first press tells "pressed", the repeats tell nothing, and
    // the release tells "released" and "activated".
    QTest::newRow("Enter held, the keyboard repeating it")
            << QStringList{"key press Return", "repeat Return", "repeat Return",
                           "key release Return"}
            << click;
    QTest::newRow("Ctrl+Enter") << QStringList{"key Ctrl+Return"} << QStringList();
    QTest::newRow("a letter") << QStringList{"key A"} << QStringList();
    // The label must have seen the press itself: a key that went down elsewhere activates nothing
    // here.
    QTest::newRow("a release without its press")
            << QStringList{"key release Return"} << QStringList();
    QTest::newRow("a screen reader's Press") << QStringList{"click"} << click;
}

void LinkLabelTest::tellsItsPressReleaseAndActivation()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, told);
    for (const QString &step : steps)
        take(step);
    QCOMPARE(m_told, told);
}

void LinkLabelTest::isALinkWithAPressActionForScreenReaders()
{
    // Qt keeps and owns the interface, so the test must not delete it.
    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(m_link);
    QVERIFY(link);
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), "https://glosk.example/");
    // The policy is a set of flags, so this also holds for policies that include more than Tab.
    QVERIFY(m_link->focusPolicy() & Qt::TabFocus);
    QAccessibleActionInterface *actions = link->actionInterface();
    QVERIFY(actions);
    // Compares the whole list: a second action would fail the test too.
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The action tells the same three names as a left click. The extra parentheses keep the macro
    // from splitting the list at its commas.
    QCOMPARE(m_told, (QStringList{"pressed", "released", "activated"}));
}

QTEST_MAIN(LinkLabelTest)
#include "tst_linklabel.moc"
