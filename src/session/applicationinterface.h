#pragma once

#include <QDBusAbstractAdaptor>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class DesktopApplication;

// The freedesktop Application interface of the one running Glosk: each call asks its application
// for what it asks (see applicationrequests.h). A call that Glosk cannot read (an action it does
// not have, a parameter of another type) asks it to come forward, as Activate does; Open too, as
// Glosk opens no files.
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

// Glosk's own interface, named as the application: the data files the running Glosk reads its
// list from, so that a start that would read others runs on its own.
class GloskInterface : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", GLOSK_APP_ID)
    Q_PROPERTY(QStringList DataFiles READ DataFiles)

public:
    explicit GloskInterface(DesktopApplication *application);

    QStringList DataFiles() const;

private:
    DesktopApplication &m_application;
};
