#include "searchservice/krunnerprovider.h"

#include "searchservice/searchservice.h"

#include <QDBusMetaType>

QDBusArgument &operator<<(QDBusArgument &argument, const RemoteMatch &match)
{
    argument.beginStructure();
    // The order of the fields fixes the D-Bus signature, (sssida{sv}), so the reading operator
    // below must take them in the same order.
    argument << match.id << match.text << match.iconName << match.type << match.relevance
             << match.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, RemoteMatch &match)
{
    argument.beginStructure();
    argument >> match.id >> match.text >> match.iconName >> match.type >> match.relevance
            >> match.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const RemoteAction &action)
{
    argument.beginStructure();
    argument << action.id << action.text << action.iconName;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, RemoteAction &action)
{
    argument.beginStructure();
    argument >> action.id >> action.text >> action.iconName;
    argument.endStructure();
    return argument;
}

KRunnerProvider::KRunnerProvider(SearchService *service)
    : QDBusAbstractAdaptor(service), m_service(*service)
{
    qDBusRegisterMetaType<RemoteMatch>();
    qDBusRegisterMetaType<QList<RemoteMatch>>();
    qDBusRegisterMetaType<RemoteAction>();
    qDBusRegisterMetaType<QList<RemoteAction>>();
}

QList<RemoteAction> KRunnerProvider::Actions()
{
    // An empty list means that no extra actions are offered beside running a result.
    return {};
}

// An acronym that is the whole query is an exact match, and comes first; one that only begins
// with it is a possible one, and one found by its meaning a less relevant one.
static double relevanceOf(const AcronymMatch &found)
{
    return found.whole ? 1.0 : found.byMeaning ? 0.3 : 0.5;
}

QList<RemoteMatch> KRunnerProvider::Match(const QString &query)
{
    QList<RemoteMatch> matches;
    for (const AcronymMatch &found : m_service.find(query)) {
        matches.append({QString::number(found.row),
                        found.acronym,
                        QStringLiteral("glosk"),
                        found.whole ? ExactMatch : PossibleMatch,
                        relevanceOf(found),
                        {{QStringLiteral("subtext"), found.meaning}}});
    }
    return matches;
}

// KRunner gives no time of the user's action.
void KRunnerProvider::Run(const QString &matchId, const QString &)
{
    m_service.showInGlosk(matchId, QString(), 0);
}
