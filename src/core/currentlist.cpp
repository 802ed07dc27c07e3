/*
 * Keeps one table joined from the lists found, and builds it anew when a path or version differs
 * from the last call's. The table is replaced in place, so a reference returned earlier shows the
 * new rows.
 */
#include "core/currentlist.h"

#include "core/apperror.h"

#include <new>

CurrentList::CurrentList(DataFileReader::Settings settings) : m_settings(std::move(settings)) { }

const CellTable &CurrentList::cells()
{
    DataFileReader reader(m_settings);
    const ListsFound found = reader.findLists();
    QList<ListVersion> versions;
    for (qsizetype list = 0; list < found.lists.size(); ++list)
        versions.append({found.lists[list].path, reader.files()[size_t(list)].version()});
    if (versions == m_versions)
        return m_cells;
    // Noted before the reading, so that a list that fails is not tried again at each call, only
    // once a path or version differs.
    m_versions = versions;
    m_cells = {};
    for (qsizetype list = 0; list < found.lists.size(); ++list) {
        if (!found.lists[list].entry.present || !versions[list].version)
            continue;
        try {
            m_cells = m_cells.followedBy(CellTable(LineList(reader.wholeText(list, NeverStop))));
        } catch (const AppError &) {
            // No rows from this list until its file changes.
        } catch (const std::bad_alloc &) {
            // Nor from one larger than the memory there is.
        }
    }
    return m_cells;
}
