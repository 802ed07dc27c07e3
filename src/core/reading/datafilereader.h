#pragma once

#include "core/reading/listreader.h"
#include "system/readonlyfile.h"

// The data file of an executable: found beside it, or else in the user's or the system's data
// folders (see dataFileFolders()), and opened once; both steps of lines read what was opened, so a
// file that is no regular file once opened is missing. A file of more than `lineLimit` lines
// cannot be read.
class DataFileReader : public ListReader
{
public:
    struct Settings
    {
        QString executablePath;
        QStringList genericDataFolders;
        qsizetype lineLimit = LineList::NoLimit;
        qsizetype firstLineCount = 256;
    };

    // How the program reads the data file of its executable: found beside it, or else in the
    // data folders of the user's and the system's, and at most as many lines as the grid holds.
    static Settings forProgram(const QString &executablePath);

    explicit DataFileReader(Settings settings);

    DataFileLookUp lookUp() override;
    FirstLines firstLines() override;
    CountedText wholeText(const StopFlag &stop) override;

    // The file the look-up opened, for a front end that reads its lines as it wants them (see
    // readPickedLines()).
    const ReadOnlyFile &file() const { return m_file; }
    qsizetype lineLimit() const { return m_settings.lineLimit; }

    // The version of the file the look-up opened; nothing when it opened none.
    std::optional<ReadOnlyFile::Version> version() const;

private:
    Settings m_settings;
    ReadOnlyFile m_file;
};
