#pragma once

#include "core/celltable.h"
#include "core/reading/datafilereader.h"

#include <optional>

// The rows of a data file as the file is now: looked up and read when first asked for, and read
// again whenever another file is found, or the file's version (its size and times) has changed.
// A list that is missing, cannot be read or has more lines than the limit has no rows.
class CurrentList
{
public:
    explicit CurrentList(DataFileReader::Settings settings);

    const CellTable &cells();

private:
    DataFileReader::Settings m_settings;
    QString m_path;
    std::optional<ReadOnlyFile::Version> m_version;
    CellTable m_cells;
};
