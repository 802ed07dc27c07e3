// What the desktop asks of the one running Glosk on the session bus, called from another
// connection as the desktop calls it: each call is told as what it asks, with the user's action
// that asked, and calls Glosk cannot read only bring it forward; of calls that come faster than
// they are told, the last is told. The running Glosk says which data files it reads.

#include "desktopasks.h"
#include "hangguard.h"
#include "session/applicationrequests.h"
#include "session/desktopapplication.h"
#include "session/sessionbuscheck.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace ApplicationRequests;

class DesktopApplicationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ownsTheApplicationsName();
    void tellsWhatEachCallAsks_data();
    void tellsWhatEachCallAsks();
    void readsTheUserAction_data();
    void readsTheUserAction();
    void tellsTheLastOfManyCalls_data();
    void tellsTheLastOfManyCalls();
    void saysWhichDataFilesItReads();

private:
    DesktopApplication *m_application = nullptr;
};

static const QStringList DataFiles{"/opt/glosk/bin/glosk.dat",
                                   "/home/u/.local/share/glosk/glosk.dat"};

// The desktop's own connection to the bus.
static QDBusConnection desktop()
{
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("desktop"));
}

void DesktopApplicationTest::initTestCase()
{
    SessionBusCheck bus;
    QVERIFY(bus.answers(std::chrono::steady_clock::now()
                        + std::chrono::milliseconds(HangGuardMilliseconds)));
    m_application = new DesktopApplication(bus, DataFiles, this);
    QVERIFY(QDBusConnection::sessionBus().isConnected());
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
    // Which signal: "activated", "rowChosen", "searchAsked" or "selectionLookUpAsked"; and what it
    // gives.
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
    QTest::newRow("the selection") << Message([] { return lookUpSelection(platformData(77)); })
                                   << "selectionLookUpAsked" << QVariantList{};
    QTest::newRow("the selection with a parameter")
            << Message([] { return action(LookUpSelection, {"nat"}); }) << "activated"
            << QVariantList{};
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
    DesktopAsks asks(m_application);
    QCOMPARE(callFromTheDesktop(message()).type(), QDBusMessage::ReplyMessage);
    const std::optional<DesktopAsks::Told> asked = asks.one();
    QVERIFY(asked);
    QCOMPARE(asked->signal, told);
    QCOMPARE(asked->action().time, 77u);
    if (told == "rowChosen") {
        const auto row = asked->arguments[0].value<ChosenRow>();
        QCOMPARE((QVariantList{row.row, row.acronym, row.meaning}), what);
    } else if (told == "searchAsked") {
        QCOMPARE(asked->arguments[0].toString(), what[0].toString());
    }
}

// The desktop gives the time as the "_TIME" part of a startup notice's id, and a token to hand on
// to a Wayland compositor as the "activation-token", or as that id.
void DesktopApplicationTest::readsTheUserAction_data()
{
    QTest::addColumn<QVariantMap>("platformData");
    QTest::addColumn<quint32>("time");
    QTest::addColumn<QString>("token");

    const QString id = "desktop-startup-id";
    const QString token = "activation-token";
    QTest::newRow("none") << QVariantMap{} << 0u << "";
    QTest::newRow("a startup notice's id") << QVariantMap{{id, "glosk-4321-host-_TIME123456"}}
                                           << 123456u << "glosk-4321-host-_TIME123456";
    QTest::newRow("the time alone") << QVariantMap{{id, "_TIME4242"}} << 4242u << "";
    QTest::newRow("the highest time") << QVariantMap{{id, "_TIME4294967295"}} << 4294967295u << "";
    QTest::newRow("beyond it") << QVariantMap{{id, "_TIME4294967296"}} << 0u << "";
    QTest::newRow("not a number") << QVariantMap{{id, "_TIMEsoon"}} << 0u << "";
    QTest::newRow("an id without a time")
            << QVariantMap{{id, "gnome-shell-1234-glosk"}} << 0u << "gnome-shell-1234-glosk";
    QTest::newRow("an id that is not a text") << QVariantMap{{id, 12}} << 0u << "";
    QTest::newRow("a token") << QVariantMap{{token, "abc_TIME55"}} << 0u << "abc_TIME55";
    QTest::newRow("a token before the id")
            << QVariantMap{{token, "abc"}, {id, "def_TIME77"}} << 77u << "abc";
    QTest::newRow("a token that is not a text") << QVariantMap{{token, 12}} << 0u << "";
}

void DesktopApplicationTest::readsTheUserAction()
{
    QFETCH(QVariantMap, platformData);
    QFETCH(quint32, time);
    QFETCH(QString, token);
    QSignalSpy activated(m_application, &DesktopApplication::activated);
    QCOMPARE(callFromTheDesktop(activate(platformData)).type(), QDBusMessage::ReplyMessage);
    QTRY_COMPARE_WITH_TIMEOUT(activated.size(), 1, HangGuardMilliseconds);
    const auto action = activated[0][0].value<UserAction>();
    QCOMPARE(action.time, time);
    QCOMPARE(action.activationToken, token);
}

// As a desktop may call when the user keeps choosing, or a program calls without end: every call
// answered, and the last one told, once, after all the others that were told.
void DesktopApplicationTest::tellsTheLastOfManyCalls_data()
{
    QTest::addColumn<int>("calls");

    QTest::newRow("200") << 200;
    QTest::newRow("10,000") << 10000;
}

void DesktopApplicationTest::tellsTheLastOfManyCalls()
{
    QFETCH(int, calls);
    QSignalSpy rowChosen(m_application, &DesktopApplication::rowChosen);
    QList<QDBusPendingCall> pending;
    for (int i = 0; i < calls; ++i)
        pending.append(
                desktop().asyncCall(showRow({i, "NAT", "Network"}, 0), HangGuardMilliseconds));
    const auto allAnswered = [&pending] {
        return std::all_of(pending.begin(), pending.end(),
                           [](const QDBusPendingCall &call) { return call.isFinished(); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(allAnswered(), HangGuardMilliseconds);
    for (const QDBusPendingCall &call : pending)
        QCOMPARE(call.reply().type(), QDBusMessage::ReplyMessage);
    QTRY_VERIFY_WITH_TIMEOUT(!rowChosen.isEmpty()
                                     && rowChosen.last()[0].value<ChosenRow>().row == calls - 1,
                             HangGuardMilliseconds);
    QTest::qWait(100);
    QCOMPARE(rowChosen.last()[0].value<ChosenRow>().row, calls - 1);
    QVERIFY2(rowChosen.size() <= calls, qPrintable(QString::number(rowChosen.size())));
}

// Read as another start of Glosk reads it, to hand over only to a Glosk of the same list.
void DesktopApplicationTest::saysWhichDataFilesItReads()
{
    QDBusMessage get = QDBusMessage::createMethodCall(busName(), objectPath(),
                                                      "org.freedesktop.DBus.Properties", "Get");
    get << QStringLiteral(GLOSK_APP_ID) << QStringLiteral("DataFiles");
    const QDBusMessage answer = callFromTheDesktop(get);
    QCOMPARE(answer.type(), QDBusMessage::ReplyMessage);
    QCOMPARE(answer.arguments().constFirst().value<QDBusVariant>().variant().toStringList(),
             DataFiles);
}

QTEST_GUILESS_MAIN(DesktopApplicationTest)
#include "tst_desktopapplication.moc"
