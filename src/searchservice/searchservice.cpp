#include "searchservice/searchservice.h"

#include <QProcess>

#include <algorithm>

SearchService::SearchService(DataFileReader::Settings list, QString programPath,
                             std::chrono::milliseconds idleAfter, QObject *parent)
    : QObject(parent), m_list(std::move(list)), m_programPath(std::move(programPath))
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

// Rows the last search found are answered from it, as a search asks for them just after; others
// from the list as it is now.
std::optional<AcronymMatch> SearchService::found(qsizetype row)
{
    called();
    const auto last = std::find_if(m_lastFound.cbegin(), m_lastFound.cend(),
                                   [row](const AcronymMatch &match) { return match.row == row; });
    if (last != m_lastFound.cend())
        return *last;
    const CellTable &cells = m_list.cells();
    if (row < 0 || row >= cells.count() || cells.isErrorRow(row))
        return std::nullopt;
    return AcronymMatch{row, cells.acronym(row), cells.meaning(row)};
}

bool SearchService::startProgram()
{
    called();
    return QProcess::startDetached(m_programPath, {});
}
