#pragma once

#include "core/datafile.h"
#include "core/linelist.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

// Where the data file is and whether it is there, with the time it was last written, and the
// folders it was looked for in, in order.
struct DataFileLookUp
{
    QString path;
    DataFileEntry entry;
    QStringList folders;
};

// Lines read from the data file, or what reading them raised (an AppError as readDataFile()
// raises, say).
struct DataFileLines
{
    LineList lines;
    std::exception_ptr readError;
};

// The folders the data file of an executable is looked for in: its own folder, then glosk/ in each
// of the generic data folders, in order.
QStringList dataFileFolders(const QString &executablePath, const QStringList &genericDataFolders);

// The data file in the first of those folders that holds one; empty when none does.
QString findDataFileOf(const QString &executablePath, const QStringList &genericDataFolders);

// Finds, opens and reads the data file of an executable on a thread of its own, in three steps
// that can be taken as soon as each is done: the look-up, the first lines (as many as a screen
// shows, from the file's first 64 KiB), then all lines; a file of more than `lineLimit` lines is
// an error. The file found is opened once, and both steps of lines read what was opened: a file
// that is no regular file once opened is missing. Where the system gives the program no thread,
// all three are done at once when the reading starts.
class DataFileReading
{
public:
    struct Settings
    {
        QString executablePath;
        QStringList genericDataFolders;
        qsizetype lineLimit = LineList::NoLimit;
        qsizetype firstLineCount = 256;
        // While this has no value, the reading waits after the first lines (tests hold it back).
        std::shared_future<void> holdBeforeAllLines;
        // Called with the path found, or an empty one, just before it is opened (tests change
        // what the path names there).
        std::function<void(const QString &found)> beforeOpening;
    };

    explicit DataFileReading(Settings settings);
    // Stops reading within a chunk of the file or a megabyte of its split, and waits for the
    // thread.
    ~DataFileReading();

    // Each waits for its step and takes it. A missing file has no lines; one that can't be read
    // has its error in both steps of lines.
    DataFileLookUp takeLookUp();
    DataFileLines takeFirstLines();
    DataFileLines takeAllLines();
    // How many lines there are once all are read without error; nothing before, or after an
    // error. Does not wait.
    std::optional<qsizetype> allLinesCount();

    // Calls `read` once all lines are read: at once when they are, else on the reading thread.
    void whenAllLinesRead(std::function<void()> read);

private:
    void readSteps();
    DataFileLines readAllLines(const ReadOnlyFile &file);
    void holdBeforeAllLines();
    template<typename T>
    void publish(std::optional<T> &step, T value);
    void publishAllLines(DataFileLines lines);
    template<typename T>
    T take(std::optional<T> &step);

    Settings m_settings;
    std::mutex m_mutex;
    std::condition_variable m_stepDone;
    std::optional<DataFileLookUp> m_lookUp;
    std::optional<DataFileLines> m_firstLines;
    std::optional<DataFileLines> m_allLines;
    std::function<void()> m_whenAllLinesRead;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};
