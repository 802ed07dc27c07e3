#include "core/currentlist.h"

#include "core/apperror.h"

#include <new>

CurrentList::CurrentList(DataFileReader::Settings settings) : m_settings(std::move(settings)) { }

const CellTable &CurrentList::cells()
{
    DataFileReader reader(m_settings);
    const DataFileLookUp found = reader.lookUp();
    const std::optional<ReadOnlyFile::Version> version = reader.version();
    if (found.path == m_path && version && version == m_version)
        return m_cells;
    m_path = found.path;
    m_version = version;
    m_cells = {};
    if (!found.entry.present || !version)
        return m_cells;
    try {
        m_cells = CellTable(LineList(reader.wholeText(NeverStop)));
    } catch (const AppError &) {
        // No rows until the file changes.
    } catch (const std::bad_alloc &) {
        // Nor for a list larger than the memory there is.
    }
    return m_cells;
}
