#include "widgets/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

// What a screen reader finds: a notification, named by what it tells.
static QAccessibleInterface *accessibleAnnouncer(const QString &className, QObject *object)
{
    if (className == QLatin1String("Announcer") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    static const bool accessible = (QAccessible::installFactory(accessibleAnnouncer), true);
    Q_UNUSED(accessible);
    setFixedSize(0, 0);
}

// A screen reader reads a notification's name as it shows.
void Announcer::announce(const QString &text)
{
    setAccessibleName(text);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
