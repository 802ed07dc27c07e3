/*
 * Translates between the strings of the search provider's D-Bus calls and the row numbers and
 * single text that SearchService takes. An id is the row number in decimal, written by
 * GetInitialResultSet() and read back through rowOfId(). No results are kept here: the service
 * remembers the last matches.
 */
#include "searchservice/shellsearchprovider.h"

#include "searchservice/searchservice.h"

#include <QDBusMetaType>

ShellSearchProvider::ShellSearchProvider(SearchService *service)
    : QDBusAbstractAdaptor(service), m_service(*service)
{
    // Qt D-Bus can send the return type of GetResultMetas() only once it is registered.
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

// An id that is no row's number is answered at once, with nothing; the rows are looked up together.
QList<QVariantMap> ShellSearchProvider::GetResultMetas(const QStringList &identifiers)
{
    // Both lists grow together and found() answers in the order asked, so one index fits all
    // three: "7", "x", "9" give the rows 7 and 9, and matches[1] belongs to "9".
    QStringList rowIds;
    QList<qsizetype> rows;
    for (const QString &identifier : identifiers) {
        if (const std::optional<qsizetype> row = rowOfId(identifier)) {
            rowIds.append(identifier);
            rows.append(*row);
        }
    }
    const QList<std::optional<AcronymMatch>> matches = m_service.found(rows);
    QList<QVariantMap> metas;
    for (qsizetype i = 0; i < matches.size(); ++i) {
        // A row that is gone is left out, so the reply may be shorter than the request.
        if (matches[i])
            metas.append({{QStringLiteral("id"), rowIds[i]},
                          {QStringLiteral("name"), matches[i]->acronym},
                          {QStringLiteral("description"), matches[i]->meaning}});
    }
    return metas;
}

void ShellSearchProvider::ActivateResult(const QString &identifier, const QStringList &terms,
                                         uint timestamp)
{
    m_service.showInGlosk(identifier, terms.join(u' '), timestamp);
}

void ShellSearchProvider::LaunchSearch(const QStringList &terms, uint timestamp)
{
    m_service.searchInGlosk(terms.join(u' '), timestamp);
}
