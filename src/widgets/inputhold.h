#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QInputEvent;
class QWidget;

// Holds back a window's input that must wait for something, such as the data it acts on, and
// hands it back to Qt once release() is called, in the order it came, as if it came only then:
// each key, click, turn of the wheel and request for a context menu goes back into Qt's own input
// queue, so that shortcuts, the focus, double clicks, scroll bars, menus and dialogs work on it
// exactly as on new input. Once one input waits, all input after it waits too, so that none
// overtakes it; only urgent input, closing the window say, always acts at once.
//
// The hold sees input where Qt hands it to the window, before any widget does: a held click moves
// neither the focus nor the selection until it is handed back.
class InputHold : public QObject
{
    Q_OBJECT

public:
    enum class Timing {
        // Acts now, unless input before it waits.
        Free,
        // Waits until release().
        Waits,
        // Acts now, whatever waits.
        Urgent,
    };
    // The timing of a key (its press, or Qt's shortcut check before it), a press of a mouse
    // button, a turn of the wheel or a request for a context menu; `target` is the widget with
    // the focus for keys, else the widget under the pointer.
    using Rule = std::function<Timing(QWidget *target, const QInputEvent &input)>;

    // Holds input to the window, which it belongs to, until release().
    InputHold(QWidget *window, Rule rule);
    ~InputHold() override;

    // Hands back what is held, lets all input through from now on, and returns once Qt has acted
    // on what was held (a dialog that held input opens returns first).
    void release();
    bool isHolding() const { return m_holding; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Fate { Pass, Hold, Override, Drop };
    Fate fateOf(const QInputEvent &input) const;
    Timing timingOf(const QInputEvent &input) const;
    QWidget *targetOf(const QInputEvent &input) const;
    ulong handBackDelay() const;
    void handBack(const QInputEvent &input, ulong delay) const;

    QWidget *m_window;
    Rule m_rule;
    bool m_holding = true;
    std::vector<std::unique_ptr<QInputEvent>> m_held;
};
