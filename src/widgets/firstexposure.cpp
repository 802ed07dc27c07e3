/*
 * Filters the widget's events until a Show finds its window, then the window's until it is
 * exposed; both filters come off before the one signal.
 */
#include "widgets/firstexposure.h"

#include <QEvent>
#include <QWidget>

FirstExposure::FirstExposure(QWidget &widget) : QObject(&widget), m_widget(widget)
{
    m_widget.installEventFilter(this);
}

// The widget has a window of the system's only once it shows.
bool FirstExposure::eventFilter(QObject *watched, QEvent *event)
{
    // The QPointer is null again if the window is destroyed, so a later Show watches the new one.
    if (watched == &m_widget && event->type() == QEvent::Show && !m_window)
        watchTheWindow();
    else if (watched == m_window && event->type() == QEvent::Expose && m_window->isExposed())
        emitExposed();
    return QObject::eventFilter(watched, event);
}

void FirstExposure::watchTheWindow()
{
    m_window = m_widget.window()->windowHandle();
    if (!m_window)
        return;
    m_window->installEventFilter(this);
    // An exposure that came before the filter would otherwise be missed.
    if (m_window->isExposed())
        emitExposed();
}

void FirstExposure::emitExposed()
{
    if (m_told)
        return;
    m_told = true;
    m_widget.removeEventFilter(this);
    if (m_window)
        m_window->removeEventFilter(this);
    emit exposed();
}
