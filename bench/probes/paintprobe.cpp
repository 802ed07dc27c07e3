#include "paintprobe.h"

#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>

// The digits are taken from the status line: "VmHWM:  12345 kB" gives "12345".
static QByteArray peakResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return "0";
    const QRegularExpression peak(QStringLiteral("VmHWM:\\s*(\\d+)"));
    return peak.match(QString::fromLatin1(status.readAll())).captured(1).toLatin1();
}

bool PaintProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || !m_ready || m_reported)
        return QObject::eventFilter(watched, event);
    m_reported = true;
    const bool result = QObject::eventFilter(watched, event);
    // A filter runs before the widget handles the event, so this is the time at which the paint
    // starts. The clock gives milliseconds, so the last six digits are zeros.
    std::printf("rows-painted %lld %s\n",
                static_cast<long long>(QDateTime::currentMSecsSinceEpoch()) * 1000000,
                peakResidentKilobytes().constData());
    // Output to a pipe is buffered in full; without the flush the reader would get the line late.
    std::fflush(stdout);
    return result;
}
