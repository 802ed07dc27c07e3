#include "system/waylandlaunch.h"

#include <QUuid>

#include <cstring>
#include <wayland-client.h>

namespace {

// gtk_shell1 as far as Glosk speaks it: its requests in their order, notify_launch (since
// version 3) the only one sent. Its description comes with GTK's and Mutter's sources, not with a
// package that Glosk is built with, so its table is written here.
const wl_interface *NoTypes[2] = {nullptr, nullptr};
const wl_message GtkShellRequests[] = {{"get_gtk_surface", "no", NoTypes},
                                       {"set_startup_id", "?s", NoTypes},
                                       {"system_bell", "?o", NoTypes},
                                       {"notify_launch", "3s", NoTypes}};
const wl_message GtkShellEvents[] = {{"capabilities", "u", NoTypes}};
const wl_interface GtkShell = {"gtk_shell1", 3, 4, GtkShellRequests, 1, GtkShellEvents};
constexpr uint32_t NotifyLaunch = 3;
constexpr uint32_t NotifyLaunchSince = 3;

void bindGtkShell(void *found, wl_registry *registry, uint32_t name, const char *interface,
                  uint32_t version)
{
    if (std::strcmp(interface, GtkShell.name) == 0 && version >= NotifyLaunchSince)
        *static_cast<wl_proxy **>(found) = static_cast<wl_proxy *>(
                wl_registry_bind(registry, name, &GtkShell, NotifyLaunchSince));
}

void ignoreRemoved(void *, wl_registry *, uint32_t) { }

const wl_registry_listener Registry = {bindGtkShell, ignoreRemoved};

} // namespace

// A connection of its own, as Qt gives no public way to its own: the startup id is the
// compositor's for any of its clients.
QString announceLaunch()
{
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return {};
    wl_proxy *gtkShell = nullptr;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &Registry, &gtkShell);
    QString startupId;
    if (wl_display_roundtrip(display) >= 0 && gtkShell) {
        startupId = QStringLiteral("glosk-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        wl_proxy_marshal_flags(gtkShell, NotifyLaunch, nullptr, NotifyLaunchSince, 0,
                               startupId.toUtf8().constData());
        if (wl_display_roundtrip(display) < 0)
            startupId.clear();
        wl_proxy_destroy(gtkShell);
    }
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return startupId;
}
