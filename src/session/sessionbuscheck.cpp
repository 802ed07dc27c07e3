#include "session/sessionbuscheck.h"

#include <QtGlobal>

#include <dbus/dbus.h>
#include <system_error>
#include <thread>

// The address Qt's connection takes: the variable's, else the user's bus in the runtime folder,
// as libdbus looks for it. Empty where there is none to ask.
static QByteArray busAddress()
{
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty())
        return address;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QByteArray() : "unix:path=" + runtime + "/bus";
}

// A new connection of its own, and the bus's Hello on it: what Qt's connection does first.
static bool busAnswersHello(const QByteArray &address)
{
    DBusError error;
    dbus_error_init(&error);
    DBusConnection *connection = dbus_connection_open_private(address.constData(), &error);
    if (!connection) {
        dbus_error_free(&error);
        return false;
    }
    DBusMessage *hello = dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS,
                                                      DBUS_INTERFACE_DBUS, "Hello");
    DBusMessage *answer = hello ? dbus_connection_send_with_reply_and_block(
                                  connection, hello, DBUS_TIMEOUT_INFINITE, &error)
                                : nullptr;
    const bool answered = answer != nullptr;
    if (answer)
        dbus_message_unref(answer);
    if (hello)
        dbus_message_unref(hello);
    dbus_error_free(&error);
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
    return answered;
}

SessionBusCheck::SessionBusCheck()
{
    const QByteArray address = busAddress();
    if (address.isEmpty())
        return;
    std::promise<bool> answer;
    std::shared_future<bool> asked = answer.get_future().share();
    try {
        std::thread([address, answer = std::move(answer)]() mutable {
            answer.set_value(busAnswersHello(address));
        }).detach();
        m_answer = std::move(asked);
    } catch (const std::system_error &) { }
}

// An address that libdbus refuses at once.
static constexpr char NoBus[] = "disabled:";

bool SessionBusCheck::answers(std::chrono::steady_clock::time_point deadline)
{
    if (!m_answer.valid())
        return false;
    if (m_answer.wait_until(deadline) == std::future_status::ready)
        return m_answer.get();
    qputenv("DBUS_SESSION_BUS_ADDRESS", NoBus);
    return false;
}
