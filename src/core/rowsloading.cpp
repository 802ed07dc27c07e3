#include "core/rowsloading.h"

#include "core/apperror.h"

#include <atomic>
#include <mutex>
#include <utility>

// What the reader's steps and the loading share. The loading may go, or stop, before the steps
// end: from then on their results go nowhere.
struct RowsLoading::Channel
{
    explicit Channel(RowsLoading *loading) : loading(loading) { }

    // Hands a step's result to the loading, on the loading's thread; returns whether it went.
    template<typename Take>
    bool post(Take take)
    {
        const std::lock_guard lock(mutex);
        if (!loading || stop)
            return false;
        QMetaObject::invokeMethod(
                loading, [loading = loading, take] { take(*loading); }, Qt::QueuedConnection);
        return true;
    }

    std::mutex mutex;
    RowsLoading *loading;
    std::atomic<bool> stop = false;
};

RowsLoading::RowsLoading(std::unique_ptr<ListReader> reader, Runner runner, QObject *parent)
    : QObject(parent), m_reader(std::move(reader)), m_runner(std::move(runner)),
      m_channel(std::make_shared<Channel>(this))
{ }

RowsLoading::~RowsLoading()
{
    const std::lock_guard lock(m_channel->mutex);
    m_channel->stop = true;
    m_channel->loading = nullptr;
}

bool RowsLoading::isOver() const
{
    return m_state == State::In || m_state == State::Failed || m_state == State::Stopped;
}

void RowsLoading::whenRowsIn(std::function<void()> command)
{
    if (m_state == State::In || m_state == State::Failed)
        command();
    else if (m_state != State::Stopped)
        m_commands.push_back(std::move(command));
}

// A runner that cannot run the steps (no thread to be had, say) fails the loading with its error.
void RowsLoading::start()
{
    if (m_state != State::Waiting)
        return;
    m_state = State::LookingUp;
    std::shared_ptr<ListReader> reader = std::move(m_reader);
    try {
        m_runner([channel = m_channel, reader] { read(*channel, *reader); });
    } catch (...) {
        fail(std::current_exception());
    }
}

// The reader's steps; each result goes to the loading as soon as it is there, and none is read
// once the loading has stopped.
void RowsLoading::read(Channel &channel, ListReader &reader)
{
    try {
        const DataFileLookUp found = reader.lookUp();
        if (!channel.post([found](RowsLoading &loading) { loading.takeLookUp(found); }))
            return;
        auto first = std::make_shared<FirstLines>(reader.firstLines());
        const bool areAll = first->areAll;
        if (!channel.post(
                    [first](RowsLoading &loading) { loading.takeFirstRows(std::move(*first)); })
            || areAll)
            return;
        auto all = std::make_shared<LineList>(reader.allLines(channel.stop));
        channel.post([all](RowsLoading &loading) { loading.takeAllRows(std::move(*all)); });
    } catch (...) {
        channel.post(
                [error = std::current_exception()](RowsLoading &loading) { loading.fail(error); });
    }
}

// Each result is taken only in the state that waits for it: one that was on its way when the
// loading stopped or failed goes nowhere.
void RowsLoading::takeLookUp(const DataFileLookUp &found)
{
    if (m_state != State::LookingUp)
        return;
    m_state = State::ReadingFirstRows;
    emit lookedUp(found);
}

void RowsLoading::takeFirstRows(FirstLines first)
{
    if (m_state != State::ReadingFirstRows)
        return;
    m_rows = std::move(first.lines);
    m_state = first.areAll ? State::In : State::ReadingAllRows;
    emit firstRowsRead(first.areAll);
    if (first.areAll)
        settle();
}

void RowsLoading::takeAllRows(LineList lines)
{
    if (m_state != State::ReadingAllRows)
        return;
    m_rows = std::move(lines);
    m_state = State::ShowingAllRows;
    emit allRowsRead();
}

LineList RowsLoading::takeRows()
{
    return std::exchange(m_rows, {});
}

void RowsLoading::allRowsShown()
{
    if (m_state != State::ShowingAllRows)
        return;
    m_state = State::In;
    settle();
}

void RowsLoading::fail(const std::exception_ptr &error)
{
    if (isOver())
        return;
    m_state = State::Failed;
    m_rows = {};
    emit failed(messageOf(error));
    settle();
}

// The loading is over: the commands kept run.
void RowsLoading::settle()
{
    for (const auto &command : std::exchange(m_commands, {}))
        command();
    emit rowsIn();
}

void RowsLoading::stop()
{
    m_channel->stop = true;
    if (isOver())
        return;
    m_state = State::Stopped;
    m_rows = {};
    m_commands.clear();
    emit stopped();
}
