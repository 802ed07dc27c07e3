#pragma once

#include <QObject>

// Tells on the standard output when the watched widget is first painted once it is ready, with
// the process's peak resident memory then:
//   rows-painted <nanoseconds since the epoch> <peak resident kB>
// bench/startup reads it to time the rows beside the window.
class PaintProbe : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override;
    // The next paint is reported.
    void ready() { m_ready = true; }

private:
    bool m_ready = false;
    bool m_reported = false;
};
