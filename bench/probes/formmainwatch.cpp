#include "formmainwatch.h"

#include "forms/main.h"

#include <QCoreApplication>
#include <QEvent>

// The application object is the parent and so the owner: callers make the watch with new and
// needn't keep it.
FormMainWatch::FormMainWatch(std::function<void(TFormMain &)> attach)
    : QObject(QCoreApplication::instance()), m_attach(std::move(attach))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool FormMainWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *form = qobject_cast<TFormMain *>(watched)) {
            // Removed before the callback runs, so that events the callback sets off don't come
            // back here.
            QCoreApplication::instance()->removeEventFilter(this);
            m_attach(*form);
        }
    }
    return QObject::eventFilter(watched, event);
}
