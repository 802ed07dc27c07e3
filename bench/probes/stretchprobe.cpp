// The program as it starts for users, with a watch on its main thread: a timer due every
// millisecond notes the longest time between two of its turns, which is the longest stretch the
// event loop was kept from input (a key, a close). It prints "rows-in" once all rows are in; once
// a second more has passed (or the milliseconds GLOSK_WATCH_AFTER_ROWS_MS gives), it prints that
// stretch, and when it ended counted from the moment the rows were in, then quits:
//   longest-stretch <ms> <ms from rows in to the stretch's end>
// bench/stretch runs it with a list of millions of lines; bench/callflood floods it with calls
// once its rows are in.

#include "formmainwatch.h"
#include "forms/main.h"
#include "forms/program.h"
#include "widgets/acronymfinder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

namespace {

class StretchWatch : public QObject
{
public:
    explicit StretchWatch(QObject *parent) : QObject(parent)
    {
        m_clock.start();
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.setInterval(1);
        connect(&m_tick, &QTimer::timeout, this, &StretchWatch::tick);
        m_tick.start();
    }

    void rowsIn()
    {
        m_rowsInAt = m_clock.nsecsElapsed();
        std::printf("rows-in\n");
        std::fflush(stdout);
        bool given = false;
        const int watch = qEnvironmentVariableIntValue("GLOSK_WATCH_AFTER_ROWS_MS", &given);
        QTimer::singleShot(given ? watch : 1000, this, &StretchWatch::report);
    }

private:
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        if (m_lastTick >= 0 && now - m_lastTick > m_longest) {
            m_longest = now - m_lastTick;
            m_longestEnd = now;
        }
        m_lastTick = now;
    }

    void report()
    {
        std::printf("longest-stretch %.1f %.1f\n", double(m_longest) / 1e6,
                    double(m_longestEnd - m_rowsInAt) / 1e6);
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QElapsedTimer m_clock;
    QTimer m_tick;
    qint64 m_lastTick = -1;
    qint64 m_longest = 0;
    qint64 m_longestEnd = 0;
    qint64 m_rowsInAt = 0;
};

} // namespace

static void watchFormMain()
{
    new FormMainWatch([](TFormMain &form) {
        auto *watch = new StretchWatch(&form);
        QObject::connect(form.findChild<AcronymFinder *>(), &AcronymFinder::rowsIn, watch,
                         &StretchWatch::rowsIn);
    });
}
Q_COREAPP_STARTUP_FUNCTION(watchFormMain)

int main(int argc, char *argv[])
{
    return runGlosk(argc, argv);
}
