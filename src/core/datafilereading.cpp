/*
 * Reads a data file in steps on one background thread and hands each result to whoever waits for
 * it. The constructor starts the thread, which publishes the look-up and the first lines, then
 * sleeps until readAllLines() or the destructor wakes it. m_mutex guards the results, the request
 * and the callback, and m_stepDone announces changes to them. m_file needs no lock, as just one
 * thread does the reading.
 */
#include "core/datafilereading.h"

#include "core/apperror.h"
#include "core/datafilebytes.h"
#include "system/threadpriority.h"

#include <QFileInfo>

#include <system_error>

static constexpr qsizetype FirstLinesBytes = 64 * 1024;

// An exception that left the thread's function would end the program, so it is kept here for the
// taker of the lines.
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

DataFileReading::DataFileReading(Settings settings) : m_settings(std::move(settings))
{
    try {
        m_thread = std::thread([this] {
            lowerThisThreadsPriority();
            readStart();
            if (waitUntilAllLinesAskedFor())
                readTheRest();
        });
    } catch (const std::system_error &) {
        // m_thread stays unjoinable, which tells readAllLines() to do the rest itself before it
        // returns.
        readStart();
    }
}

DataFileReading::~DataFileReading()
{
    {
        // m_stop is atomic, but is still set under the lock: otherwise the thread could test it,
        // miss the notification and sleep on, and join() would never return.
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_stepDone.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void DataFileReading::readAllLines()
{
    {
        const std::lock_guard lock(m_mutex);
        // A second request must not read the file again where there is no thread.
        if (m_allLinesAskedFor)
            return;
        m_allLinesAskedFor = true;
    }
    m_stepDone.notify_all();
    if (!m_thread.joinable())
        readTheRest();
}

// The look-up and the first lines.
void DataFileReading::readStart()
{
    const QStringList folders
            = dataFileFolders(m_settings.executablePath, m_settings.genericDataFolders);
    const QString found
            = findDataFile(QFileInfo(dataFilePath(m_settings.executablePath)).fileName(), folders);
    m_file = found.isEmpty() ? ReadOnlyFile() : ReadOnlyFile(found);
    const DataFileEntry entry = entryOf(m_file);
    publish(m_lookUp,
            {entry.present ? found : dataFilePath(m_settings.executablePath), entry, folders});
    // A missing file publishes an empty list too, or takeFirstLines() would wait for ever.
    publish(m_firstLines, linesOf([&] {
                if (!entry.present)
                    return LineList();
                return LineList(readDataFileStart(m_file, FirstLinesBytes),
                                m_settings.firstLineCount);
            }));
}

// Whether all lines are asked for before the reading is stopped.
bool DataFileReading::waitUntilAllLinesAskedFor()
{
    std::unique_lock lock(m_mutex);
    m_stepDone.wait(lock, [&] { return m_allLinesAskedFor || m_stop; });
    return !m_stop;
}

// All lines. A list over the line limit is told from the count of its line ends, before any line
// is noted.
void DataFileReading::readTheRest()
{
    if (!entryOf(m_file).present) {
        publishAllLines({});
        return;
    }
    publishAllLines(linesOf([&] {
        ByteBlock text = readDataFile(m_file, {[this] { return m_stop.load(); }});
        if (holdsMoreLinesThan(QByteArrayView(text.data(), qsizetype(text.size())),
                               m_settings.lineLimit, &m_stop))
            throw fileError(QStringLiteral("File %1 has more than ")
                                    + QString::number(m_settings.lineLimit)
                                    + QStringLiteral(" lines"),
                            m_file.path());
        return LineList(std::move(text), LineList::NoLimit, &m_stop);
    }));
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
    // The callback is called after the lock is released, since it may well call takeAllLines() or
    // allLinesCount(), which lock m_mutex again. It is taken out under the lock that stores the
    // lines, so whenAllLinesRead() either sees the lines or leaves its callback in time.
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
    // The optional still has a value after the move, so a second take would not wait and would get
    // what the move left: take each step once.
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

// Waits for ever unless readAllLines() is called.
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
            // Just one callback is kept: a later one replaces it.
            m_whenAllLinesRead = std::move(read);
            return;
        }
    }
    read();
}
