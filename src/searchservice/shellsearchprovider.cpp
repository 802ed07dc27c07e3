#include "searchservice/shellsearchprovider.h"

#include "searchservice/searchservice.h"

#include <QDBusMetaType>

ShellSearchProvider::ShellSearchProvider(SearchService *service)
    : QDBusAbstractAdaptor(service), m_service(*service)
{
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

QStringList ShellSearchProvider::GetInitialResultSet(const QStringList &terms)
{
    QStringList ids;
    for (const AcronymMatch &match : m_service.find(terms.join(u' ')))
        ids.append(QString::number(match.row));
    return ids;
}

// A search that narrows the last one is answered as a new one: it costs no more.
QStringList ShellSearchProvider::GetSubsearchResultSet(const QStringList &,
                                                       const QStringList &terms)
{
    return GetInitialResultSet(terms);
}

QList<QVariantMap> ShellSearchProvider::GetResultMetas(const QStringList &identifiers)
{
    QList<QVariantMap> metas;
    for (const QString &identifier : identifiers) {
        bool isRow = false;
        const qsizetype row = identifier.toLongLong(&isRow);
        if (const std::optional<AcronymMatch> match = isRow ? m_service.found(row) : std::nullopt)
            metas.append({{QStringLiteral("id"), identifier},
                          {QStringLiteral("name"), match->acronym},
                          {QStringLiteral("description"), match->meaning}});
    }
    return metas;
}

void ShellSearchProvider::ActivateResult(const QString &, const QStringList &, uint)
{
    m_service.startProgram();
}

void ShellSearchProvider::LaunchSearch(const QStringList &, uint)
{
    m_service.startProgram();
}
