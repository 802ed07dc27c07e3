#include "session/applicationinterface.h"

#include "session/applicationrequests.h"
#include "session/desktopapplication.h"

using namespace ApplicationRequests;

ApplicationInterface::ApplicationInterface(DesktopApplication *application)
    : QDBusAbstractAdaptor(application), m_application(*application)
{ }

void ApplicationInterface::Activate(const QVariantMap &platformData)
{
    emit m_application.activated(userTimeOf(platformData));
}

void ApplicationInterface::Open(const QStringList &, const QVariantMap &platformData)
{
    Activate(platformData);
}

void ApplicationInterface::ActivateAction(const QString &actionName, const QVariantList &parameter,
                                          const QVariantMap &platformData)
{
    const quint32 userTime = userTimeOf(platformData);
    const std::optional<ChosenRow> row
            = actionName == QLatin1String(ShowRow) ? chosenRowOf(parameter) : std::nullopt;
    const std::optional<QString> text
            = actionName == QLatin1String(Search) ? searchTextOf(parameter) : std::nullopt;
    if (row)
        emit m_application.rowChosen(*row, userTime);
    else if (text)
        emit m_application.searchAsked(*text, userTime);
    else
        emit m_application.activated(userTime);
}
