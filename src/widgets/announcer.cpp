#include "widgets/announcer.h"

#include "widgets/accessibleroles.h"

#include <QAccessible>

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    useOwnAccessibleRoles();
    setFixedSize(0, 0);
}

// The announcer is a notification; a screen reader reads a notification's name as it shows.
void Announcer::announce(const QString &text)
{
    setAccessibleName(text);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
