// The program as it starts for users, telling on its standard output when the grid is first
// painted with all of the data file's rows, and its peak memory then:
//   rows-painted <nanoseconds since the epoch> <peak resident kB>
// bench/startup runs it to time the rows beside the window.

#include "forms/main.h"
#include "forms/program.h"

#include <QAbstractItemView>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>

static QByteArray peakResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return "0";
    const QRegularExpression peak(QStringLiteral("VmHWM:\\s*(\\d+)"));
    return peak.match(QString::fromLatin1(status.readAll())).captured(1).toLatin1();
}

// Reports the first paint of the grid once all rows are in.
class RowsPaintedProbe : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_allRowsIn && !m_reported) {
            m_reported = true;
            const bool result = QObject::eventFilter(watched, event);
            std::printf("rows-painted %lld %s\n",
                        static_cast<long long>(QDateTime::currentMSecsSinceEpoch()) * 1000000,
                        peakResidentKilobytes().constData());
            std::fflush(stdout);
            return result;
        }
        return QObject::eventFilter(watched, event);
    }

    void allRowsIn() { m_allRowsIn = true; }

private:
    bool m_allRowsIn = false;
    bool m_reported = false;
};

int main(int argc, char *argv[])
{
    return runGlosk(argc, argv, [](TFormMain &form) {
        auto *grid = form.findChild<QAbstractItemView *>(QStringLiteral("SG"));
        auto *probe = new RowsPaintedProbe(&form);
        grid->viewport()->installEventFilter(probe);
        QObject::connect(&form, &TFormMain::dataFileRead, probe, [probe, grid] {
            probe->allRowsIn();
            grid->viewport()->update();
        });
    });
}
