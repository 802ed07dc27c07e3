/*
 * Turns incoming D-Bus calls into requests for DesktopApplication::ask(), which emits them later
 * from the event loop, so a call returns before its request is acted on. The user's action is read
 * from the platform data and travels with the request. A second adaptor on the same object gives
 * out the data files, which another start compares with its own.
 */
#include "session/applicationinterface.h"

#include "session/applicationrequests.h"
#include "session/desktopapplication.h"

using namespace ApplicationRequests;

ApplicationInterface::ApplicationInterface(DesktopApplication *application)
    : QDBusAbstractAdaptor(application), m_application(*application)
{ }

void ApplicationInterface::Activate(const QVariantMap &platformData)
{
    m_application.ask({DesktopApplication::ComeForward, {}, {}, userActionOf(platformData)});
}

void ApplicationInterface::Open(const QStringList &, const QVariantMap &platformData)
{
    Activate(platformData);
}

void ApplicationInterface::ActivateAction(const QString &actionName, const QVariantList &parameter,
                                          const QVariantMap &platformData)
{
    const UserAction action = userActionOf(platformData);
    // The parameter is read only under its own action's name, so at most one of row and text is
    // set. "search" with a number leaves both empty and ends in ComeForward.
    const std::optional<ChosenRow> row
            = actionName == QLatin1String(ShowRow) ? chosenRowOf(parameter) : std::nullopt;
    const std::optional<QString> text
            = actionName == QLatin1String(Search) ? searchTextOf(parameter) : std::nullopt;
    if (row)
        m_application.ask({DesktopApplication::ShowChosenRow, *row, {}, action});
    else if (text)
        m_application.ask({DesktopApplication::SearchForText, {}, *text, action});
    else if (actionName == QLatin1String(LookUpSelection) && parameter.isEmpty())
        m_application.ask({DesktopApplication::LookUpTheSelection, {}, {}, action});
    else
        m_application.ask({DesktopApplication::ComeForward, {}, {}, action});
}

GloskInterface::GloskInterface(DesktopApplication *application)
    : QDBusAbstractAdaptor(application), m_application(*application)
{ }

QStringList GloskInterface::DataFiles() const
{
    return m_application.dataFiles();
}
