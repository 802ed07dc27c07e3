#include "widgets/windowactivation.h"

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

static xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(
                    connection,
                    xcb_intern_atom(connection, false, uint16_t(std::strlen(name)), name), nullptr),
            &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

static bool windowManagerActivates(xcb_connection_t *connection, xcb_window_t root,
                                   xcb_atom_t activeWindow)
{
    const xcb_atom_t supported = atom(connection, "_NET_SUPPORTED");
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(
                    connection,
                    xcb_get_property(connection, false, root, supported, XCB_ATOM_ATOM, 0, 1024),
                    nullptr),
            &std::free);
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, activeWindow) != atoms + count;
}

// The message Qt sends for QWidget::activateWindow() (EWMH's _NET_ACTIVE_WINDOW from an
// application), with the user's time in place of Qt's.
static bool askWindowManager(QWidget *window, quint32 userTime)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || userTime == 0)
        return false;
    xcb_connection_t *connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t activeWindow = atom(connection, "_NET_ACTIVE_WINDOW");
    if (!windowManagerActivates(connection, root, activeWindow))
        return false;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = activeWindow;
    message.data.data32[0] = 1;
    message.data.data32[1] = userTime;
    xcb_send_event(connection, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
    return true;
}
#elif defined(Q_OS_WIN)
#include <windows.h>

// Qt only flashes the taskbar button of a window that asks for the foreground while another
// program has it; Windows lets a program that the user has just used have it, as Glosk is for
// its key, or when the start that the user ran hands over.
static bool askWindowManager(QWidget *window, quint32)
{
    return SetForegroundWindow(HWND(window->winId()));
}
#else
static bool askWindowManager(QWidget *, quint32)
{
    return false;
}
#endif

#if defined(Q_OS_LINUX)
#include "system/waylandtokens.h"

#include <QTimer>

// How long the compositor has to give the focus that a token asks for: one that does not know the
// token says nothing at all.
static constexpr int FocusWaitMilliseconds = 1000;

static bool isWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Qt hands the compositor the token in XDG_ACTIVATION_TOKEN as the window asks for the focus, and
// unsets the variable.
static void askWithToken(QWidget *window, const QString &token)
{
    if (!token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    window->activateWindow();
}

static void askForAttention(QWidget *window)
{
    askWithToken(window, attentionToken(QGuiApplication::desktopFileName()));
}

static void askCompositor(QWidget *window, const UserAction &action)
{
    const QString token = !action.activationToken.isEmpty() ? action.activationToken
                          : action.time != 0                ? launchToken()
                                                            : QString();
    if (token.isEmpty()) {
        askForAttention(window);
        return;
    }
    askWithToken(window, token);
    QTimer::singleShot(FocusWaitMilliseconds, window, [window] {
        if (!window->isActiveWindow())
            askForAttention(window);
    });
}
#else
static bool isWayland()
{
    return false;
}

static void askCompositor(QWidget *, const UserAction &) { }
#endif

void bringForward(QWidget *window, const UserAction &action)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    if (isWayland())
        askCompositor(window, action);
    else if (!askWindowManager(window, action.time))
        window->activateWindow();
}
