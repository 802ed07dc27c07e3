#pragma once

#include "core/chosenrow.h"
#include "core/useraction.h"

#include <QDBusMessage>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// What is asked of the one running Glosk on the session bus, by the freedesktop Application
// interface at the application's name and object path: Activate brings it forward; the action
// "show-row", with the chosen row as (xss), its number, acronym and meaning, shows that row; the
// action "search", with a text (s), searches for it from the top; the action "look-up-selection",
// with nothing, searches for what the user last selected in any program. Each call carries the
// platform data that the specification gives it, the X11 time of the user's action among them, as
// the
// "_TIME" part of its "desktop-startup-id".
namespace ApplicationRequests {

inline constexpr char Interface[] = "org.freedesktop.Application";
inline constexpr char ShowRow[] = "show-row";
inline constexpr char Search[] = "search";
inline constexpr char LookUpSelection[] = "look-up-selection";

// A call of the interface's method to the application's name; the session bus starts Glosk for
// it when none runs.
QDBusMessage call(const QString &method);
QDBusMessage activate(const QVariantMap &platformData);
QDBusMessage showRow(const ChosenRow &row, quint32 userTime);
QDBusMessage search(const QString &text, quint32 userTime);
QDBusMessage lookUpSelection(const QVariantMap &platformData);

QString busName();
QString objectPath();

// The platform data of a call made for the user's action at that X11 time (0: none known).
QVariantMap platformData(quint32 userTime);
// The user's action that a call was made for: the X11 time, as the "_TIME" part of the
// "desktop-startup-id"; the "activation-token", or else that startup notice's id, unless it is a
// time alone ("_TIME" and the time, as platformData() gives it).
UserAction userActionOf(const QVariantMap &platformData);
// An action's parameter, as its type gives it; nothing for any other.
std::optional<ChosenRow> chosenRowOf(const QVariantList &parameter);
std::optional<QString> searchTextOf(const QVariantList &parameter);

} // namespace ApplicationRequests
