#pragma once

#include <QDBusAbstractAdaptor>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class DesktopApplication;

// The freedesktop Application interface of the one running Glosk: each call tells its
// application what is asked (see applicationrequests.h). A call that Glosk cannot read (an action
// it does not have, a parameter of another type) asks it to come forward, as Activate does; Open
// too, as Glosk opens no files.
class ApplicationInterface : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    explicit ApplicationInterface(DesktopApplication *application);

public slots:
    void Activate(const QVariantMap &platformData);
    void Open(const QStringList &uris, const QVariantMap &platformData);
    void ActivateAction(const QString &actionName, const QVariantList &parameter,
                        const QVariantMap &platformData);

private:
    DesktopApplication &m_application;
};
