#include "core/datafilereading.h"

#include "core/apperror.h"

#include <QFileInfo>
#include <QThread>

#include <system_error>

static constexpr qsizetype FirstLinesBytes = 64 * 1024;

static QStringList dataFileFolders(const QString &executablePath,
                                   const QStringList &genericDataFolders)
{
    QStringList folders{QFileInfo(dataFilePath(executablePath)).path()};
    for (const QString &folder : genericDataFolders)
        folders.append(folder + QStringLiteral("/glosk"));
    return folders;
}

DataFileLookUp lookUpDataFileOf(const QString &executablePath,
                                const QStringList &genericDataFolders)
{
    const QString beside = dataFilePath(executablePath);
    const QString found = findDataFile(QFileInfo(beside).fileName(),
                                       dataFileFolders(executablePath, genericDataFolders));
    if (found.isEmpty())
        return {beside, {}};
    return {found, lookUpDataFile(found)};
}

template<typename Read>
static DataFileLines linesOf(Read read)
{
    DataFileLines lines;
    try {
        lines.lines = read();
    } catch (...) {
        lines.readError = std::current_exception();
    }
    return lines;
}

// Qt takes the first thread that uses it for the program's main thread: that must be the thread
// that starts the reading, not the one that reads.
DataFileReading::DataFileReading(Settings settings) : m_settings(std::move(settings))
{
    QThread::currentThread();
    try {
        m_thread = std::thread(&DataFileReading::readSteps, this);
    } catch (const std::system_error &) {
        readSteps();
    }
}

DataFileReading::~DataFileReading()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void DataFileReading::readSteps()
{
    const DataFileLookUp found
            = lookUpDataFileOf(m_settings.executablePath, m_settings.genericDataFolders);
    publish(m_lookUp, found);
    if (!found.entry.present) {
        publish(m_firstLines, {});
        publishAllLines({});
        return;
    }
    publish(m_firstLines, linesOf([&] {
                return LineList(readDataFileStart(found.path, FirstLinesBytes),
                                m_settings.firstLineCount);
            }));
    holdBeforeAllLines();
    publishAllLines(linesOf([&] {
        LineList lines(readDataFile(found.path, &m_stop), m_settings.lineLimit);
        if (!lines.holdsAllLines())
            throw AppError(QStringLiteral("File %1 has more than %2 lines")
                                   .arg(found.path)
                                   .arg(m_settings.lineLimit));
        return lines;
    }));
}

void DataFileReading::holdBeforeAllLines()
{
    const std::shared_future<void> &hold = m_settings.holdBeforeAllLines;
    while (hold.valid() && !m_stop
           && hold.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) { }
}

template<typename T>
void DataFileReading::publish(std::optional<T> &step, T value)
{
    {
        const std::lock_guard lock(m_mutex);
        step = std::move(value);
    }
    m_stepDone.notify_all();
}

// Whoever asked to be told is told once the lines are there to take.
void DataFileReading::publishAllLines(DataFileLines lines)
{
    std::function<void()> read;
    {
        const std::lock_guard lock(m_mutex);
        m_allLines = std::move(lines);
        read = std::move(m_whenAllLinesRead);
    }
    m_stepDone.notify_all();
    if (read)
        read();
}

template<typename T>
T DataFileReading::take(std::optional<T> &step)
{
    std::unique_lock lock(m_mutex);
    m_stepDone.wait(lock, [&] { return step.has_value(); });
    return std::move(*step);
}

DataFileLookUp DataFileReading::takeLookUp()
{
    return take(m_lookUp);
}

DataFileLines DataFileReading::takeFirstLines()
{
    return take(m_firstLines);
}

DataFileLines DataFileReading::takeAllLines()
{
    return take(m_allLines);
}

std::optional<qsizetype> DataFileReading::allLinesCount()
{
    const std::lock_guard lock(m_mutex);
    if (!m_allLines || m_allLines->readError)
        return std::nullopt;
    return m_allLines->lines.count();
}

void DataFileReading::whenAllLinesRead(std::function<void()> read)
{
    {
        const std::lock_guard lock(m_mutex);
        if (!m_allLines) {
            m_whenAllLinesRead = std::move(read);
            return;
        }
    }
    read();
}
