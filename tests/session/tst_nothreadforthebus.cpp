// Where no thread can start, Glosk runs as it does with no session bus, at once: Qt's connection to
// the bus would wait for ever for a thread of its own that cannot start.

#include "refusedthreads.h"
#include "session/applicationrequests.h"
#include "session/desktopapplication.h"
#include "session/sessionbuscheck.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTest>

class NoThreadForTheBusTest : public QObject
{
    Q_OBJECT

private slots:
    void runsAloneWhereNoThreadCanStart();
};

void NoThreadForTheBusTest::runsAloneWhereNoThreadCanStart()
{
#if !defined(GLOSK_REFUSES_THREADS)
    QSKIP("threads are refused on Linux only, without the address sanitizer");
#endif
    threadsGiven = 0;
    SessionBusCheck check;
    DesktopApplication application(check, {});
    const bool handedOver = application.handOver();
    threadsGiven = -1;
    QVERIFY(!handedOver);
    const QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY(bus.isConnected());
    QVERIFY(!bus.interface()->isServiceRegistered(ApplicationRequests::busName()).value());
}

QTEST_GUILESS_MAIN(NoThreadForTheBusTest)
#include "tst_nothreadforthebus.moc"
