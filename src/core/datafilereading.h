#pragma once

#include "core/datafilelookup.h"
#include "core/linelist.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Lines read from the data file, or what reading them raised (an AppError as readDataFile()
// raises, say).
struct DataFileLines
{
    LineList lines;
    std::exception_ptr readError;
};

// Finds, opens and reads the data file of an executable on a thread of its own, in three steps
// that can be taken as soon as each is done: the look-up, the first lines (as many as a screen
// shows, from the file's first 64 KiB), then all lines, which it reads once asked to; a file of
// more than `lineLimit` lines is an error. The file found is opened once, and both steps of lines
// read what was opened: a file that is no regular file once opened is missing. Where the system
// gives the program no thread, the steps are done when the reading starts and when all lines are
// asked for.
class DataFileReading
{
public:
    struct Settings
    {
        QString executablePath;
        QStringList genericDataFolders;
        qsizetype lineLimit = LineList::NoLimit;
        qsizetype firstLineCount = 256;
    };

    explicit DataFileReading(Settings settings);
    // Stops reading within a chunk of the file or a megabyte of its split, and waits for the
    // thread.
    ~DataFileReading();

    // Goes on from the first lines to all lines. The program asks at once; until asked, the
    // reading waits after the first lines.
    void readAllLines();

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
    void readStart();
    bool waitUntilAllLinesAskedFor();
    void readTheRest();
    template<typename T>
    void publish(std::optional<T> &step, T value);
    void publishAllLines(DataFileLines lines);
    template<typename T>
    T take(std::optional<T> &step);

    Settings m_settings;
    ReadOnlyFile m_file;
    std::mutex m_mutex;
    std::condition_variable m_stepDone;
    std::optional<DataFileLookUp> m_lookUp;
    std::optional<DataFileLines> m_firstLines;
    std::optional<DataFileLines> m_allLines;
    std::function<void()> m_whenAllLinesRead;
    bool m_allLinesAskedFor = false;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};
