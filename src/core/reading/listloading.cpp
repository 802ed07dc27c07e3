#include "core/reading/listloading.h"

#include "core/apperror.h"
#include "core/reading/datafilebytes.h"
#include "system/threads.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

// What the reading thread and the loading share. The loading may go before the read ends: from
// then on, nothing of the read's reaches it.
struct ListLoading::Shared
{
    Shared(std::unique_ptr<ListReader> reader, ListLoading *loading)
        : reader(std::move(reader)), loading(loading)
    { }

    // Hands a result over to the loading, on the loading's thread, unless it has stopped or gone.
    void hand(Emission emission)
    {
        const std::lock_guard lock(mutex);
        if (!loading || stop)
            return;
        QMetaObject::invokeMethod(
                loading,
                [loading = loading, emission = std::move(emission)] { loading->take(emission); },
                Qt::QueuedConnection);
    }

    // Returns once the window has shown, and whether the read is to go on: not once stopped.
    bool waitForTheWindow()
    {
        std::unique_lock lock(mutex);
        windowShownOrStopped.wait(lock, [this] { return windowShown || stop; });
        return !stop;
    }

    // Changes what the reading thread may be waiting for.
    template<typename Change>
    void update(Change change)
    {
        {
            const std::lock_guard lock(mutex);
            change();
        }
        windowShownOrStopped.notify_all();
    }

    const std::unique_ptr<ListReader> reader;
    StopFlag stop = false;
    std::mutex mutex;
    std::condition_variable windowShownOrStopped;
    bool windowShown = false;
    ListLoading *loading;
};

ListLoading::ListLoading(std::unique_ptr<ListReader> reader, QObject *parent)
    : QObject(parent), m_shared(std::make_shared<Shared>(std::move(reader), this))
{
    m_readsOnItsOwnThread = startReadingThread([shared = m_shared] { read(*shared); });
}

ListLoading::~ListLoading()
{
    m_shared->update([this] {
        m_shared->stop = true;
        m_shared->loading = nullptr;
    });
}

// The steps in turn, each result handed over as soon as it is there, but nothing before the
// window's first paint. A list of more lines than its first rows is read whole only once the
// window has shown: read while the window was made, its new memory and its split slowed the
// window down, on a few cores as on many (the system locks the process's memory map while it gives
// a new page, and the window's start takes memory too).
void ListLoading::read(Shared &shared)
{
    ListReader &reader = *shared.reader;
    QString path;
    try {
        const ListsFound found = reader.findLists();
        path = found.path;
        // A list whose first lines cannot be read is still reported as found.
        std::optional<FirstLines> first;
        std::exception_ptr firstError;
        try {
            first = reader.firstLines();
        } catch (...) {
            firstError = std::current_exception();
        }
        if (!shared.waitForTheWindow())
            return;
        shared.hand([found](ListLoading &loading) {
            loading.m_listPath = found.path;
            emit loading.listsFound(found);
        });
        if (firstError)
            std::rethrow_exception(firstError);
        shared.hand([firstRows = CellTable(std::move(first->lines)),
                     areAll = first->areAll](ListLoading &loading) {
            emit loading.firstRowsRead(firstRows, areAll);
        });
        if (!first->areAll)
            readLists(shared, found);
    } catch (const std::bad_alloc &) {
        fail(shared, notEnoughMemory(path).message());
    } catch (...) {
        fail(shared, messageOf(std::current_exception()));
    }
}

void ListLoading::fail(Shared &shared, const QString &message)
{
    if (shared.waitForTheWindow())
        shared.hand([message](ListLoading &loading) { emit loading.failed(message); });
}

// The error that kept a list out: where the memory ran out, that there was not enough for it.
static std::exception_ptr listError(const std::exception_ptr &error, const QString &path)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc &) {
        return std::make_exception_ptr(notEnoughMemory(path));
    } catch (...) {
        return error;
    }
}

// Each list that is there in turn, its rows after those of the lists before it. One that cannot
// be read is reported, and the others read; when none can be, that is the loading's failure.
void ListLoading::readLists(Shared &shared, const ListsFound &found)
{
    CellTable rows;
    QList<ListReport> reports;
    std::exception_ptr firstError;
    bool anyRead = false;
    for (qsizetype list = 0; list < found.lists.size(); ++list) {
        const ListEntry &entry = found.lists[list];
        if (!entry.entry.present) {
            reports.append(missingListReport(entry));
            continue;
        }
        ListReport report{entry.path, entry.entry.lastWritten, 0, {}};
        try {
            const qsizetype rowsBefore = rows.count();
            rows = rows.followedBy(readList(shared, list, rowsBefore));
            if (shared.stop)
                return;
            report.rows = rows.count() - rowsBefore;
            anyRead = true;
            shared.hand([rows](ListLoading &loading) { emit loading.allRowsRead(rows); });
        } catch (...) {
            const std::exception_ptr error = listError(std::current_exception(), entry.path);
            firstError = firstError ? firstError : error;
            report.error = messageOf(error);
        }
        reports.append(report);
    }
    if (!anyRead && firstError)
        std::rethrow_exception(firstError);
    shared.hand([reports](ListLoading &loading) { emit loading.listsRead(reports); });
}

// The rows of one list, the count of the lines of the lists so far emitted first.
CellTable ListLoading::readList(Shared &shared, qsizetype list, qsizetype rowsBefore)
{
    CountedText text = shared.reader->wholeText(list, shared.stop);
    const qsizetype lineCount = rowsBefore + text.lineCount();
    shared.hand([lineCount](ListLoading &loading) { emit loading.linesCounted(lineCount); });
    return CellTable(LineList(std::move(text), LineList::NoLimit, shared.stop));
}

void ListLoading::take(const Emission &emission)
{
    if (!m_shared->stop)
        emission(*this);
}

// Without a thread of its own, the read runs here, once the window has shown.
void ListLoading::windowShown()
{
    if (m_shared->windowShown)
        return;
    m_shared->update([this] { m_shared->windowShown = true; });
    if (!m_readsOnItsOwnThread)
        QMetaObject::invokeMethod(
                this, [this] { read(*m_shared); }, Qt::QueuedConnection);
}

void ListLoading::stop()
{
    m_shared->update([this] { m_shared->stop = true; });
}

void ListLoading::ranOutOfMemory()
{
    stop();
    QMetaObject::invokeMethod(
            this, [this, message = notEnoughMemory(m_listPath).message()] { emit failed(message); },
            Qt::QueuedConnection);
}
