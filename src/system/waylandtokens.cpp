#include "system/waylandtokens.h"

#include "xdg-activation-v1-client-protocol.h"

#include <QUuid>

#include <cstring>
#include <wayland-client.h>

namespace {

// gtk_shell1 as far as Glosk speaks it: its requests in their order, of which notify_launch
// (since version 3) is the only one sent. Its description comes with GTK's and Mutter's sources,
// not with a package that Glosk is built with, so its table is written here.
const wl_interface *NoTypes[2] = {nullptr, nullptr};
const wl_message GtkShellRequests[] = {{"get_gtk_surface", "no", NoTypes},
                                       {"set_startup_id", "?s", NoTypes},
                                       {"system_bell", "?o", NoTypes},
                                       {"notify_launch", "3s", NoTypes}};
const wl_message GtkShellEvents[] = {{"capabilities", "u", NoTypes}};
const wl_interface GtkShell = {"gtk_shell1", 3, 4, GtkShellRequests, 1, GtkShellEvents};
constexpr uint32_t NotifyLaunch = 3;
constexpr uint32_t NotifyLaunchSince = 3;

// The compositor's globals that the tokens are asked of, bound once announced.
struct Globals
{
    wl_proxy *gtkShell = nullptr;
    xdg_activation_v1 *activation = nullptr;
};

void bindGlobal(void *data, wl_registry *registry, uint32_t name, const char *interface,
                uint32_t version)
{
    auto *globals = static_cast<Globals *>(data);
    if (std::strcmp(interface, GtkShell.name) == 0 && version >= NotifyLaunchSince)
        globals->gtkShell = static_cast<wl_proxy *>(
                wl_registry_bind(registry, name, &GtkShell, NotifyLaunchSince));
    else if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0)
        globals->activation = static_cast<xdg_activation_v1 *>(
                wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
}

void ignoreRemoved(void *, wl_registry *, uint32_t) { }

const wl_registry_listener Registry = {bindGlobal, ignoreRemoved};

void takeToken(void *data, xdg_activation_token_v1 *, const char *token)
{
    *static_cast<QString *>(data) = QString::fromUtf8(token);
}

const xdg_activation_token_v1_listener TokenDone = {takeToken};

// A connection to the compositor with its globals, for as long as it is in scope.
class Compositor
{
public:
    Compositor() : m_display(wl_display_connect(nullptr))
    {
        if (!m_display)
            return;
        m_registry = wl_display_get_registry(m_display);
        wl_registry_add_listener(m_registry, &Registry, &m_globals);
        m_answers = wl_display_roundtrip(m_display) >= 0;
    }

    ~Compositor()
    {
        if (m_globals.gtkShell)
            wl_proxy_destroy(m_globals.gtkShell);
        if (m_globals.activation)
            xdg_activation_v1_destroy(m_globals.activation);
        if (m_registry)
            wl_registry_destroy(m_registry);
        if (m_display)
            wl_display_disconnect(m_display);
    }

    Compositor(const Compositor &) = delete;
    Compositor &operator=(const Compositor &) = delete;

    const Globals &globals() const { return m_globals; }
    // Whether the compositor has taken every request sent so far.
    bool tookAll() { return m_answers && wl_display_roundtrip(m_display) >= 0; }

private:
    wl_display *m_display;
    wl_registry *m_registry = nullptr;
    Globals m_globals;
    bool m_answers = false;
};

} // namespace

QString launchToken()
{
    Compositor compositor;
    if (!compositor.globals().gtkShell)
        return {};
    const QString startupId
            = QStringLiteral("glosk-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    wl_proxy_marshal_flags(compositor.globals().gtkShell, NotifyLaunch, nullptr, NotifyLaunchSince,
                           0, startupId.toUtf8().constData());
    return compositor.tookAll() ? startupId : QString();
}

QString attentionToken(const QString &appId)
{
    Compositor compositor;
    if (!compositor.globals().activation)
        return {};
    QString token;
    xdg_activation_token_v1 *request
            = xdg_activation_v1_get_activation_token(compositor.globals().activation);
    xdg_activation_token_v1_add_listener(request, &TokenDone, &token);
    xdg_activation_token_v1_set_app_id(request, appId.toUtf8().constData());
    xdg_activation_token_v1_commit(request);
    const bool given = compositor.tookAll();
    xdg_activation_token_v1_destroy(request);
    return given ? token : QString();
}
