#include "widgets/inputhold.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <private/qhighdpiscaling_p.h>
#include <utility>

InputHold::InputHold(QWidget *window, Rule rule)
    : QObject(window), m_window(window), m_rule(std::move(rule))
{
    qApp->installEventFilter(this);
}

InputHold::~InputHold() = default;

// Input that the system has given Qt, and Qt has not handed out yet, came before the release: it
// is held first, behind what came before it.
void InputHold::release()
{
    if (!m_holding)
        return;
    QWindowSystemInterface::flushWindowSystemEvents();
    m_holding = false;
    qApp->removeEventFilter(this);
    const ulong delay = handBackDelay();
    for (const auto &input : std::exchange(m_held, {}))
        handBack(*input, delay);
    QWindowSystemInterface::flushWindowSystemEvents();
}

// Qt has seen the held presses of mouse buttons already, and makes a double click of two presses
// close in time: the input handed back is dated later than all that was held by more than that,
// so that a press is never a double click of itself, while held presses keep their spacing.
ulong InputHold::handBackDelay() const
{
    if (m_held.empty())
        return 0;
    const ulong heldFor = m_held.back()->timestamp() - m_held.front()->timestamp();
    return heldFor + ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval()) + 1;
}

bool InputHold::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window->windowHandle() || !event->isInputEvent())
        return false;
    const auto &input = static_cast<const QInputEvent &>(*event);
    switch (fateOf(input)) {
    case Fate::Pass:
        return false;
    case Fate::Hold:
        m_held.emplace_back(input.clone());
        return true;
    case Fate::Override:
        // The key is not a shortcut for now: Qt hands its press to the window, to be held.
        event->accept();
        return true;
    case Fate::Drop:
        return true;
    }
    return false;
}

// A press of a key or a mouse button, the wheel and a context menu can start a wait; a release or
// a move of the mouse follows what came before it. Qt makes a double click of a press anew when
// the press is handed back.
InputHold::Fate InputHold::fateOf(const QInputEvent &input) const
{
    const bool waiting = !m_held.empty();
    switch (input.type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::ContextMenu: {
        const Timing timing = timingOf(input);
        if (timing == Timing::Urgent || (timing == Timing::Free && !waiting))
            return Fate::Pass;
        return input.type() == QEvent::ShortcutOverride ? Fate::Override : Fate::Hold;
    }
    case QEvent::MouseButtonDblClick:
        return waiting ? Fate::Drop : Fate::Pass;
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return waiting ? Fate::Hold : Fate::Pass;
    default:
        return Fate::Pass;
    }
}

InputHold::Timing InputHold::timingOf(const QInputEvent &input) const
{
    return m_rule(targetOf(input), input);
}

QWidget *InputHold::targetOf(const QInputEvent &input) const
{
    QPoint position;
    if (input.isPointerEvent())
        position = static_cast<const QSinglePointEvent &>(input).position().toPoint();
    else if (input.type() == QEvent::ContextMenu
             && static_cast<const QContextMenuEvent &>(input).reason() == QContextMenuEvent::Mouse)
        position = static_cast<const QContextMenuEvent &>(input).pos();
    else
        return m_window->focusWidget() ? m_window->focusWidget() : m_window;
    QWidget *under = m_window->childAt(position);
    return under ? under : m_window;
}

// Back into Qt's input queue, in the window's own coordinates; Qt then sends it to where such
// input goes now.
void InputHold::handBack(const QInputEvent &input, ulong delay) const
{
    QWindow *window = m_window->windowHandle();
    const ulong timestamp = input.timestamp() + delay;
    switch (input.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto &key = static_cast<const QKeyEvent &>(input);
        QWindowSystemInterface::handleExtendedKeyEvent(
                window, timestamp, key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                key.nativeVirtualKey(), key.nativeModifiers(), key.text(), key.isAutoRepeat(),
                ushort(key.count()));
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        const auto &mouse = static_cast<const QMouseEvent &>(input);
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                window, timestamp, QHighDpi::toNativeLocalPosition(mouse.position(), window),
                QHighDpi::toNativeGlobalPosition(mouse.globalPosition(), window), mouse.buttons(),
                mouse.button(), mouse.type(), mouse.modifiers(), mouse.source());
        break;
    }
    case QEvent::Wheel: {
        const auto &wheel = static_cast<const QWheelEvent &>(input);
        QWindowSystemInterface::handleWheelEvent(
                window, timestamp, QHighDpi::toNativeLocalPosition(wheel.position(), window),
                QHighDpi::toNativeGlobalPosition(wheel.globalPosition(), window),
                wheel.pixelDelta(), wheel.angleDelta(), wheel.modifiers(), wheel.phase(),
                wheel.source(), wheel.inverted());
        break;
    }
    case QEvent::ContextMenu: {
        const auto &menu = static_cast<const QContextMenuEvent &>(input);
        QWindowSystemInterface::handleContextMenuEvent(window, false, menu.pos(), menu.globalPos(),
                                                       menu.modifiers());
        break;
    }
    default:
        break;
    }
}
