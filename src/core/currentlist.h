#pragma once

#include "core/celltable.h"
#include "core/reading/datafilereader.h"

#include <optional>

// The rows of the lists as their files are now: found and read when first asked for, and read
// again whenever other files are found, or a file's version (its size and times) has changed. A
// list that is missing, cannot be read or has more lines than are left of the limit gives no rows.
class CurrentList
{
public:
    explicit CurrentList(DataFileReader::Settings settings);

    const CellTable &cells();

private:
    // A list's path and the version of its file when it was read.
    struct ListVersion
    {
        QString path;
        std::optional<ReadOnlyFile::Version> version;

        bool operator==(const ListVersion &) const = default;
    };

    DataFileReader::Settings m_settings;
    QList<ListVersion> m_versions;
    CellTable m_cells;
};
