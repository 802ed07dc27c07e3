#include "session/applicationinterface.h"
#include "session/applicationrequests.h"
#include "session/desktopapplication.h"
#include "session/sessionbuscheck.h"
#if defined(Q_OS_LINUX)
#include "system/waylandtokens.h"
#endif

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

using namespace ApplicationRequests;

// How long Glosk waits for the session bus, and for the running Glosk, to answer: a bus that has
// not answered by then is taken for none, and this start runs on its own.
static constexpr int BusAnswerMilliseconds = 1000;
static constexpr int GloskAnswerMilliseconds = 5000;

// The bus's answers to RequestName with DBUS_NAME_FLAG_DO_NOT_QUEUE.
static constexpr uint PrimaryOwner = 1;
static constexpr uint AlreadyOwner = 4;
static constexpr uint DoNotQueue = 4;

static QDBusMessage busCall(const QString &method, const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), method);
    message.setArguments(arguments);
    return message;
}

// The bus has as long to answer the check as the application takes to start, and no longer, so
// that a bus that does not answer never holds the window up (see SessionBusCheck): a bus answers
// it in about 0.5 ms, under 10 ms with both cores of a machine busy, while the application's start
// takes longer. The interfaces are there before the name is, so that a call the bus started Glosk
// for, which it hands over as soon as the name is Glosk's, finds them.
DesktopApplication::DesktopApplication(SessionBusCheck &bus, QStringList dataFiles, QObject *parent)
    : QObject(parent), m_dataFiles(std::move(dataFiles))
{
    if (!bus.answers(std::chrono::steady_clock::now()))
        return;
    QDBusConnection connection = QDBusConnection::sessionBus();
    if (!connection.isConnected())
        return;
    new ApplicationInterface(this);
    new GloskInterface(this);
    if (!connection.registerObject(objectPath(), this))
        return;
    m_nameRequest = new QDBusPendingCallWatcher(
            connection.asyncCall(busCall(QStringLiteral("RequestName"), {busName(), DoNotQueue}),
                                 BusAnswerMilliseconds),
            this);
}

DesktopApplication::~DesktopApplication() = default;

// The owner of the name reads its list from the same data files as this start, which may be a
// program file replaced since it started, as a package's upgrade does; a Glosk of another program
// (a portable copy, a build) or of other data folders may show another list.
static bool ownerReadsTheSameList(QDBusConnection &bus, const QStringList &dataFiles)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
            busName(), objectPath(), QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
    get << QStringLiteral(GLOSK_APP_ID) << QStringLiteral("DataFiles");
    get.setAutoStartService(false);
    const QDBusMessage answer = bus.call(get, QDBus::Block, GloskAnswerMilliseconds);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return false;
    const auto ownersFiles = answer.arguments().constFirst().value<QDBusVariant>().variant();
    return ownersFiles.metaType() == QMetaType::fromType<QStringList>()
           && ownersFiles.toStringList() == dataFiles;
}

// The desktop's startup notice for this start, if it was given one, goes to the running Glosk.
static QVariantMap startPlatformData()
{
    QVariantMap platformData;
    const auto pass = [&](const char *variable, const QString &key) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            platformData.insert(key, value);
    };
    pass("DESKTOP_STARTUP_ID", QStringLiteral("desktop-startup-id"));
    pass("XDG_ACTIVATION_TOKEN", QStringLiteral("activation-token"));
    return platformData;
}

// A start for the selection's key: the key is the user's last action, for which GNOME's
// compositor lets the running Glosk take the focus with a launch told now (see launchToken()). It
// refuses a running program the focus for a command started without a token, as its shortcut
// settings start one.
static QVariantMap selectionPlatformData()
{
    QVariantMap platformData = startPlatformData();
#if defined(Q_OS_LINUX)
    if (platformData.isEmpty()) {
        if (const QString token = launchToken(); !token.isEmpty())
            platformData.insert(QStringLiteral("activation-token"), token);
    }
#endif
    return platformData;
}

static bool askOwner(QDBusConnection &bus, DesktopApplication::Ask ask)
{
    QDBusMessage request = ask == DesktopApplication::LookUpTheSelection
                                   ? lookUpSelection(selectionPlatformData())
                                   : activate(startPlatformData());
    request.setAutoStartService(false);
    return bus.call(request, QDBus::Block, GloskAnswerMilliseconds).type()
           == QDBusMessage::ReplyMessage;
}

bool DesktopApplication::handOver(Ask ask)
{
    if (!m_nameRequest)
        return false;
    m_nameRequest->waitForFinished();
    const QDBusPendingReply<uint> answer = *m_nameRequest;
    if (!answer.isValid() || answer.value() == PrimaryOwner || answer.value() == AlreadyOwner)
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterObject(objectPath());
    return ownerReadsTheSameList(bus, m_dataFiles) && askOwner(bus, ask);
}
