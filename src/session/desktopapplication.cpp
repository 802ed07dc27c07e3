#include "session/desktopapplication.h"

// Only the last request is kept: the calls that come before the event loop takes it are answered
// and dropped, so that a flood of calls costs the window one request, not one each.
void DesktopApplication::ask(Request request)
{
    const bool waiting = m_asked.has_value();
    m_asked = std::move(request);
    if (!waiting)
        QMetaObject::invokeMethod(this, &DesktopApplication::emitAsked, Qt::QueuedConnection);
}

void DesktopApplication::emitAsked()
{
    const Request request = std::move(*m_asked);
    m_asked.reset();
    switch (request.ask) {
    case ComeForward:
        emit activated(request.action);
        break;
    case ShowChosenRow:
        emit rowChosen(request.row, request.action);
        break;
    case SearchForText:
        emit searchAsked(request.text, request.action);
        break;
    case LookUpTheSelection:
        emit selectionLookUpAsked(request.action);
        break;
    }
}
