// What the desktop asks of the one running Glosk on the session bus, called from another
// connection as the desktop calls it: each call is told as what it asks, with the time of the
// user's action, and calls Glosk cannot read only bring it forward.

#include "hangguard.h"
#include "session/applicationrequests.h"
#include "session/desktopapplication.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QSignalSpy>
#include <QTest>

using namespace ApplicationRequests;

class DesktopApplicationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ownsTheApplicationsName();
    void tellsWhatEachCallAsks_data();
    void tellsWhatEachCallAsks();
    void readsTheUserTime_data();
    void readsTheUserTime();
    void answersManyCallsInARow();

private:
    DesktopApplication *m_application = nullptr;
};

// The desktop's own connection to the bus.
static QDBusConnection desktop()
{
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("desktop"));
}

void DesktopApplicationTest::initTestCase()
{
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    m_application = new DesktopApplication(this);
    QVERIFY(!m_application->handOver());
}

// The answer, once the application has taken the call in its event loop.
static QDBusMessage callFromTheDesktop(const QDBusMessage &message)
{
    QDBusPendingCallWatcher call(desktop().asyncCall(message, HangGuardMilliseconds));
    QSignalSpy answered(&call, &QDBusPendingCallWatcher::finished);
    if (!call.isFinished())
        answered.wait(HangGuardMilliseconds);
    return call.reply();
}

void DesktopApplicationTest::ownsTheApplicationsName()
{
    QCOMPARE(desktop().interface()->serviceOwner(busName()).value(),
             QDBusConnection::sessionBus().baseService());
}

using Message = std::function<QDBusMessage()>;

static QDBusMessage action(const QString &name, const QVariantList &parameter)
{
    QDBusMessage message = call(QStringLiteral("ActivateAction"));
    message << name << QVariant::fromValue(parameter) << platformData(77);
    return message;
}

void DesktopApplicationTest::tellsWhatEachCallAsks_data()
{
    QTest::addColumn<Message>("message");
    // Which signal: "activated", "rowChosen" or "searchAsked"; and what it gives.
    QTest::addColumn<QString>("told");
    QTest::addColumn<QVariantList>("what");

    const QString megabyte(1 << 20, u'n');
    QTest::newRow("Activate") << Message([] { return activate(platformData(77)); }) << "activated"
                              << QVariantList{};
    QTest::newRow("Open") << Message([] {
        QDBusMessage message = call(QStringLiteral("Open"));
        message << QStringList{"file:///etc/passwd"} << platformData(77);
        return message;
    }) << "activated" << QVariantList{};
    QTest::newRow("a row") << Message([] {
        return showRow({2, "NATO", "North Atlantic"}, 77);
    }) << "rowChosen" << QVariantList{2, "NATO", "North Atlantic"};
    QTest::newRow("a row with no cells") << Message([] {
        return showRow({-9, "", ""}, 77);
    }) << "rowChosen" << QVariantList{-9, "", ""};
    QTest::newRow("a search") << Message([] { return search("nat", 77); }) << "searchAsked"
                              << QVariantList{"nat"};
    QTest::newRow("a search of a megabyte") << Message([megabyte] { return search(megabyte, 77); })
                                            << "searchAsked" << QVariantList{megabyte};
    QTest::newRow("an unknown action")
            << Message([] { return action("quit", {}); }) << "activated" << QVariantList{};
    QTest::newRow("a row of another type")
            << Message([] { return action(ShowRow, {QString("2")}); }) << "activated"
            << QVariantList{};
    QTest::newRow("a search of another type")
            << Message([] { return action(Search, {42}); }) << "activated" << QVariantList{};
    QTest::newRow("a search of two texts") << Message([] {
        return action(Search, {"a", "b"});
    }) << "activated" << QVariantList{};
    QTest::newRow("a search of no text")
            << Message([] { return action(Search, {}); }) << "activated" << QVariantList{};
}

void DesktopApplicationTest::tellsWhatEachCallAsks()
{
    QFETCH(Message, message);
    QFETCH(QString, told);
    QFETCH(QVariantList, what);
    QSignalSpy activated(m_application, &DesktopApplication::activated);
    QSignalSpy rowChosen(m_application, &DesktopApplication::rowChosen);
    QSignalSpy searchAsked(m_application, &DesktopApplication::searchAsked);
    QCOMPARE(callFromTheDesktop(message()).type(), QDBusMessage::ReplyMessage);
    QCOMPARE(activated.size() + rowChosen.size() + searchAsked.size(), 1);
    if (told == "activated") {
        QCOMPARE(activated.size(), 1);
        QCOMPARE(activated[0][0].toUInt(), 77u);
    } else if (told == "rowChosen") {
        QCOMPARE(rowChosen.size(), 1);
        const auto row = rowChosen[0][0].value<ChosenRow>();
        QCOMPARE((QVariantList{row.row, row.acronym, row.meaning}), what);
        QCOMPARE(rowChosen[0][1].toUInt(), 77u);
    } else {
        QCOMPARE(searchAsked.size(), 1);
        QCOMPARE(searchAsked[0][0].toString(), what[0].toString());
        QCOMPARE(searchAsked[0][1].toUInt(), 77u);
    }
}

// The desktop gives the time as the "_TIME" part of a startup notice's id.
void DesktopApplicationTest::readsTheUserTime_data()
{
    QTest::addColumn<QVariantMap>("platformData");
    QTest::addColumn<quint32>("userTime");

    const QString id = "desktop-startup-id";
    QTest::newRow("none") << QVariantMap{} << 0u;
    QTest::newRow("a startup notice's id")
            << QVariantMap{{id, "glosk-4321-host-_TIME123456"}} << 123456u;
    QTest::newRow("the time alone") << QVariantMap{{id, "_TIME4242"}} << 4242u;
    QTest::newRow("the highest time") << QVariantMap{{id, "_TIME4294967295"}} << 4294967295u;
    QTest::newRow("beyond it") << QVariantMap{{id, "_TIME4294967296"}} << 0u;
    QTest::newRow("not a number") << QVariantMap{{id, "_TIMEsoon"}} << 0u;
    QTest::newRow("no time") << QVariantMap{{id, "glosk-4321-host"}} << 0u;
    QTest::newRow("not a text") << QVariantMap{{id, 12}} << 0u;
    QTest::newRow("a token") << QVariantMap{{"activation-token", "_TIME55"}} << 0u;
}

void DesktopApplicationTest::readsTheUserTime()
{
    QFETCH(QVariantMap, platformData);
    QFETCH(quint32, userTime);
    QSignalSpy activated(m_application, &DesktopApplication::activated);
    QCOMPARE(callFromTheDesktop(activate(platformData)).type(), QDBusMessage::ReplyMessage);
    QCOMPARE(activated.size(), 1);
    QCOMPARE(activated[0][0].toUInt(), userTime);
}

// As a desktop may call when the user keeps choosing: every call told, and each answered.
void DesktopApplicationTest::answersManyCallsInARow()
{
    QSignalSpy rowChosen(m_application, &DesktopApplication::rowChosen);
    QList<QDBusPendingCall> calls;
    for (int i = 0; i < 200; ++i)
        calls.append(desktop().asyncCall(showRow({i, "NAT", "Network"}, 0), HangGuardMilliseconds));
    QTRY_COMPARE_WITH_TIMEOUT(rowChosen.size(), 200, HangGuardMilliseconds);
    for (QDBusPendingCall &call : calls) {
        call.waitForFinished();
        QCOMPARE(call.reply().type(), QDBusMessage::ReplyMessage);
    }
    QCOMPARE(rowChosen.last()[0].value<ChosenRow>().row, 199);
}

QTEST_GUILESS_MAIN(DesktopApplicationTest)
#include "tst_desktopapplication.moc"
