#pragma once

#include "core/reading/listreader.h"
#include "system/readonlyfile.h"

#include <vector>

// The lists of an executable (see listPaths()): the one beside it, the user's own, those the
// user's file of lists names, the system's, or else the sample; each opened once, and both steps
// of lines read what was opened, so a file that is no regular file once opened is missing. The
// lists together may have at most `lineLimit` lines.
class DataFileReader : public ListReader
{
public:
    struct Settings
    {
        QString executablePath;
        QStringList genericDataFolders;
        // The user's file of further lists (see namedLists()).
        QString listsFile;
        qsizetype lineLimit = LineList::NoLimit;
        qsizetype firstLineCount = 256;
    };

    // How the program reads the lists of its executable: found beside it, in the data folders of
    // the user's and the system's, and named in the user's settings, and at most as many lines
    // as the grid holds.
    static Settings forProgram(const QString &executablePath);

    explicit DataFileReader(Settings settings);

    ListsFound findLists() override;
    FirstLines firstLines() override;
    CountedText wholeText(qsizetype list, const StopFlag &stop) override;

    // The files findLists() opened, one for each of its lists, for a front end that reads their
    // lines as it wants them (see readPickedLines()).
    const std::vector<ReadOnlyFile> &files() const { return m_files; }
    qsizetype lineLimit() const { return m_settings.lineLimit; }

private:
    const ReadOnlyFile *firstList() const;

    Settings m_settings;
    std::vector<ReadOnlyFile> m_files;
    qsizetype m_linesRead = 0;
};
