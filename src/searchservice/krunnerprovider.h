#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QList>
#include <QString>
#include <QVariantMap>

class SearchService;

// A result as KRunner takes it: an id, the text shown, an icon's name, the kind of match, how
// relevant it is (0 to 1), and more, such as the text shown under it ("subtext").
struct RemoteMatch
{
    QString id;
    QString text;
    QString iconName;
    int type = 0;
    double relevance = 0;
    QVariantMap properties;
};

// Something KRunner offers to do with a result beside running it: id, text and icon's name.
struct RemoteAction
{
    QString id;
    QString text;
    QString iconName;
};

QDBusArgument &operator<<(QDBusArgument &argument, const RemoteMatch &match);
const QDBusArgument &operator>>(const QDBusArgument &argument, RemoteMatch &match);
QDBusArgument &operator<<(QDBusArgument &argument, const RemoteAction &action);
const QDBusArgument &operator>>(const QDBusArgument &argument, RemoteAction &action);

// KRunner's D-Bus runner interface: KRunner and the Plasma launcher ask for the rows that match
// the query, and show each row's acronym with its meaning under it; running a result shows it in
// Glosk. A result's id is its row.
class KRunnerProvider : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")

public:
    // KRunner's kinds of match.
    static constexpr int PossibleMatch = 30;
    static constexpr int ExactMatch = 100;

    explicit KRunnerProvider(SearchService *service);

public slots:
    QList<RemoteAction> Actions();
    QList<RemoteMatch> Match(const QString &query);
    void Run(const QString &matchId, const QString &actionId);

private:
    SearchService &m_service;
};

Q_DECLARE_METATYPE(RemoteMatch)
Q_DECLARE_METATYPE(RemoteAction)
