#include "session/desktopapplication.h"

#include "session/applicationinterface.h"
#include "session/applicationrequests.h"
#include "system/threadstart.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>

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

// The interface is there before the name is, so that a call the bus started Glosk for, which it
// hands over as soon as the name is Glosk's, finds it. Where no thread can start, Qt's connection
// would wait for ever for its own, and this start runs as with no bus.
DesktopApplication::DesktopApplication(QObject *parent) : QObject(parent)
{
    if (!threadCanStart())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    new ApplicationInterface(this);
    if (!bus.registerObject(objectPath(), this))
        return;
    m_nameRequest = new QDBusPendingCallWatcher(
            bus.asyncCall(busCall(QStringLiteral("RequestName"), {busName(), DoNotQueue}),
                          BusAnswerMilliseconds),
            this);
}

DesktopApplication::~DesktopApplication() = default;

static QString programOfProcess(uint pid)
{
    return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath();
}

// The program of the process that owns the application's name is this one, as its process's
// executable file shows it; a Glosk of another program (a portable copy, a build) may show
// another list.
static bool ownerRunsThisProgram(QDBusConnection &bus)
{
    const QDBusMessage answer
            = bus.call(busCall(QStringLiteral("GetConnectionUnixProcessID"), {busName()}),
                       QDBus::Block, BusAnswerMilliseconds);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return false;
    const QString ownerProgram = programOfProcess(answer.arguments().constFirst().toUInt());
    return !ownerProgram.isEmpty()
           && ownerProgram == programOfProcess(uint(QCoreApplication::applicationPid()));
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

static bool askOwnerToComeForward(QDBusConnection &bus)
{
    QDBusMessage activation = activate(startPlatformData());
    activation.setAutoStartService(false);
    return bus.call(activation, QDBus::Block, GloskAnswerMilliseconds).type()
           == QDBusMessage::ReplyMessage;
}

bool DesktopApplication::handOver()
{
    if (!m_nameRequest)
        return false;
    m_nameRequest->waitForFinished();
    const QDBusPendingReply<uint> answer = *m_nameRequest;
    if (!answer.isValid() || answer.value() == PrimaryOwner || answer.value() == AlreadyOwner)
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterObject(objectPath());
    return ownerRunsThisProgram(bus) && askOwnerToComeForward(bus);
}
