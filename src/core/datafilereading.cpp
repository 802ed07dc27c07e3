#include "core/datafilereading.h"

#include "core/apperror.h"
#include "system/threadpriority.h"

#include <QFileInfo>

#include <system_error>

static constexpr qsizetype FirstLinesBytes = 64 * 1024;

QStringList dataFileFolders(const QString &executablePath, const QStringList &genericDataFolders)
{
    QStringList folders{QFileInfo(dataFilePath(executablePath)).path()};
    for (const QString &folder : genericDataFolders)
        folders.append(folder + QStringLiteral("/glosk"));
    return folders;
}

static QString dataFileName(const QString &executablePath)
{
    return QFileInfo(dataFilePath(executablePath)).fileName();
}

QString findDataFileOf(const QString &executablePath, const QStringList &genericDataFolders)
{
    return findDataFile(dataFileName(executablePath),
                        dataFileFolders(executablePath, genericDataFolders));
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

DataFileReading::DataFileReading(Settings settings) : m_settings(std::move(settings))
{
    try {
        m_thread = std::thread([this] {
            lowerThisThreadsPriority();
            readSteps();
        });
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
    const QStringList folders
            = dataFileFolders(m_settings.executablePath, m_settings.genericDataFolders);
    const QString found = findDataFile(dataFileName(m_settings.executablePath), folders);
    if (m_settings.beforeOpening)
        m_settings.beforeOpening(found);
    const ReadOnlyFile file = found.isEmpty() ? ReadOnlyFile() : ReadOnlyFile(found);
    const DataFileEntry entry = entryOf(file);
    if (!entry.present) {
        publish(m_lookUp, {dataFilePath(m_settings.executablePath), entry, folders});
        publish(m_firstLines, {});
        publishAllLines({});
        return;
    }
    publish(m_lookUp, {found, entry, folders});
    publish(m_firstLines, linesOf([&] {
                return LineList(readDataFileStart(file, FirstLinesBytes),
                                m_settings.firstLineCount);
            }));
    holdBeforeAllLines();
    publishAllLines(readAllLines(file));
}

// A list over the line limit is told from the count of its line ends, before any line is noted.
DataFileLines DataFileReading::readAllLines(const ReadOnlyFile &file)
{
    return linesOf([&] {
        ByteBlock text = readDataFile(file, &m_stop);
        if (holdsMoreLinesThan(QByteArrayView(text.data(), qsizetype(text.size())),
                               m_settings.lineLimit, &m_stop))
            throw AppError(QStringLiteral("File %1 has more than %2 lines")
                                   .arg(file.path())
                                   .arg(m_settings.lineLimit));
        return LineList(std::move(text), LineList::NoLimit, &m_stop);
    });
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
