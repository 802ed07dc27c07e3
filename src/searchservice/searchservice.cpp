/*
 * Answers searches with rows of the list and turns a chosen result into a D-Bus message to Glosk.
 * A search leaves its matches in m_lastFound, and lookups try those before they turn to the list.
 * The calls for searching, looking up and showing each restart the single-shot timer first, so
 * idle() comes only after a whole interval without one.
 */
#include "searchservice/searchservice.h"

#include "session/applicationrequests.h"

#include <QDBusConnection>

#include <algorithm>

std::optional<qsizetype> rowOfId(const QString &id)
{
    bool isNumber = false;
    const qsizetype row = id.toLongLong(&isNumber);
    // toLongLong() gives 0 when it fails, so without isNumber an id such as "abc" would name row
    // 0.
    if (!isNumber || row < 0)
        return std::nullopt;
    return row;
}

SearchService::SearchService(DataFileReader::Settings list, std::chrono::milliseconds idleAfter,
                             QObject *parent)
    : QObject(parent), m_list(std::move(list))
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(idleAfter);
    connect(&m_idle, &QTimer::timeout, this, &SearchService::idle);
    m_idle.start();
}

void SearchService::called()
{
    m_idle.start();
}

QList<AcronymMatch> SearchService::find(const QString &text)
{
    called();
    m_lastFound = acronymMatches(m_list.cells(), text, MostResults);
    return m_lastFound;
}

QList<std::optional<AcronymMatch>> SearchService::found(const QList<qsizetype> &rows)
{
    called();
    QList<std::optional<AcronymMatch>> answers;
    answers.reserve(rows.size());
    const CellTable *cells = nullptr;
    for (const qsizetype row : rows) {
        // A row of the last search keeps the text that search gave, even if the file has changed
        // since.
        if (const std::optional<AcronymMatch> last = lastFound(row)) {
            answers.append(last);
            continue;
        }
        // The list is fetched at the first row that needs it. A negative row may leave the pointer
        // null, so the test below must check row < 0 before it uses cells.
        if (!cells && row >= 0)
            cells = &m_list.cells();
        if (row < 0 || row >= cells->count() || cells->isErrorRow(row))
            answers.append(std::nullopt);
        else
            answers.append(AcronymMatch{row, cells->acronym(row), cells->meaning(row)});
    }
    return answers;
}

std::optional<AcronymMatch> SearchService::lastFound(qsizetype row) const
{
    const auto last = std::find_if(m_lastFound.cbegin(), m_lastFound.cend(),
                                   [row](const AcronymMatch &match) { return match.row == row; });
    if (last == m_lastFound.cend())
        return std::nullopt;
    return *last;
}

// Glosk may take a while to start; nothing waits for it.
static void askGlosk(const QDBusMessage &request)
{
    QDBusConnection::sessionBus().send(request);
}

void SearchService::showInGlosk(const QString &id, const QString &otherwiseSearchFor,
                                quint32 userTime)
{
    called();
    const std::optional<qsizetype> row = rowOfId(id);
    // The local variable hides the method of the same name, hence this->. One row asked for gives
    // one answer, so constFirst() has an element to return.
    const std::optional<AcronymMatch> found = row ? this->found({*row}).constFirst() : std::nullopt;
    if (found)
        askGlosk(ApplicationRequests::showRow({found->row, found->acronym, found->meaning},
                                              userTime));
    else if (!otherwiseSearchFor.isEmpty())
        askGlosk(ApplicationRequests::search(otherwiseSearchFor, userTime));
    else
        askGlosk(ApplicationRequests::activate(ApplicationRequests::platformData(userTime)));
}

void SearchService::searchInGlosk(const QString &text, quint32 userTime)
{
    called();
    askGlosk(ApplicationRequests::search(text, userTime));
}
