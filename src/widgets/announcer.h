#pragma once

#include <QWidget>

// Tells a screen reader a short text without moving the focus: screen readers present a
// notification when it shows. The announcer takes no room and draws nothing. It stands in for
// QAccessibleAnnouncementEvent, which Qt has only from 6.8 on: Glosk builds with Qt 6.4 and later.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &text);
};
