#pragma once

#include <QWidget>

// Tells a screen reader a short text without moving the focus: screen readers present a
// notification when it shows. The announcer takes no room and draws nothing.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &text);
};
