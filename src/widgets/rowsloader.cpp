#include "widgets/rowsloader.h"

#include "widgets/application.h"
#include "widgets/stringgrid.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <mutex>
#include <utility>

// What the reader's thread and the loader share. The loader may go, or stop, before the thread
// ends: from then on the thread's results go nowhere.
struct RowsLoader::Channel
{
    explicit Channel(RowsLoader *loader) : loader(loader) { }

    // Hands a step's result to the loader, on the loader's thread; returns whether it went.
    template<typename Take>
    bool post(Take take)
    {
        const std::lock_guard lock(mutex);
        if (!loader || stop)
            return false;
        QMetaObject::invokeMethod(
                loader, [loader = loader, take] { take(*loader); }, Qt::QueuedConnection);
        return true;
    }

    std::mutex mutex;
    RowsLoader *loader;
    std::atomic<bool> stop = false;
};

RowsLoader::RowsLoader(StringGrid &grid, std::unique_ptr<ListReader> reader, Runner runner)
    : QObject(&grid), m_grid(grid), m_reader(std::move(reader)), m_runner(std::move(runner)),
      m_channel(std::make_shared<Channel>(this))
{
    m_grid.setBusy(true);
    m_grid.installEventFilter(this);
    if (const QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &RowsLoader::stop);
}

// The grid may be gone already: only the reader's thread is told.
RowsLoader::~RowsLoader()
{
    const std::lock_guard lock(m_channel->mutex);
    m_channel->stop = true;
    m_channel->loader = nullptr;
}

void RowsLoader::whenRowsIn(std::function<void()> command)
{
    if (m_state == State::In || m_state == State::Failed)
        command();
    else if (m_state != State::Stopped)
        m_commands.push_back(std::move(command));
}

// The grid shows with its window: from then on the window's exposure is watched.
bool RowsLoader::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_grid && event->type() == QEvent::Show && !m_window)
        watchTheWindow();
    else if (watched == m_window && event->type() == QEvent::Expose && m_window->isExposed())
        start();
    return QObject::eventFilter(watched, event);
}

void RowsLoader::watchTheWindow()
{
    m_window = m_grid.window()->windowHandle();
    if (!m_window)
        return;
    m_window->installEventFilter(this);
    if (m_window->isExposed())
        start();
}

void RowsLoader::start()
{
    if (m_state != State::Waiting)
        return;
    m_grid.removeEventFilter(this);
    if (m_window)
        m_window->removeEventFilter(this);
    m_state = State::LookingUp;
    std::shared_ptr<ListReader> reader = std::move(m_reader);
    m_runner([channel = m_channel, reader] { read(*channel, *reader); });
}

// The reader's steps, on its thread; each result goes to the loader as soon as it is there, and
// none is read once the loader has stopped.
void RowsLoader::read(Channel &channel, ListReader &reader)
{
    try {
        const DataFileLookUp found = reader.lookUp();
        if (!channel.post([found](RowsLoader &loader) { loader.takeLookUp(found); }))
            return;
        auto first = std::make_shared<FirstLines>(reader.firstLines());
        const bool areAll = first->areAll;
        if (!channel.post([first](RowsLoader &loader) { loader.takeFirstRows(std::move(*first)); })
            || areAll)
            return;
        auto all = std::make_shared<LineList>(reader.allLines(channel.stop));
        channel.post([all](RowsLoader &loader) { loader.takeAllRows(std::move(*all)); });
    } catch (...) {
        channel.post(
                [error = std::current_exception()](RowsLoader &loader) { loader.fail(error); });
    }
}

void RowsLoader::takeLookUp(const DataFileLookUp &found)
{
    if (m_state != State::LookingUp)
        return;
    m_state = State::ReadingFirstRows;
    emit lookedUp(found);
}

void RowsLoader::takeFirstRows(FirstLines first)
{
    if (m_state != State::ReadingFirstRows)
        return;
    FillGrid(first.lines, int(std::max<qsizetype>(first.lines.count(), 1)));
    if (first.areAll) {
        m_state = State::In;
        settle();
    } else {
        m_state = State::ReadingAllRows;
    }
}

// A long list's first step of rows goes in at once, the rest from the event loop.
void RowsLoader::takeAllRows(LineList lines)
{
    if (m_state != State::ReadingAllRows)
        return;
    m_rowsToAdd = int(std::max<qsizetype>(lines.count(), 1));
    FillGrid(lines, std::min(m_rowsToAdd, RowsAddedAtOnce));
    if (m_grid.rowCount() == m_rowsToAdd) {
        m_state = State::In;
        settle();
        return;
    }
    m_state = State::AddingRows;
    m_grid.setAddingRows(true);
    QTimer::singleShot(0, this, &RowsLoader::addRows);
}

// The grid takes the lines over, the list is left empty, and row 0 is selected.
void RowsLoader::FillGrid(LineList &list, int rowCount)
{
    m_grid.setCells(CellTable(std::move(list)), rowCount);
    m_grid.setSelectedRow(0);
}

// The next step of rows; the rows are in after the last.
void RowsLoader::addRows()
{
    if (m_state != State::AddingRows)
        return;
    m_grid.showRows(std::min(m_rowsToAdd, m_grid.rowCount() + RowsAddedAtOnce));
    if (m_grid.rowCount() < m_rowsToAdd) {
        QTimer::singleShot(0, this, &RowsLoader::addRows);
        return;
    }
    m_grid.setAddingRows(false);
    m_state = State::In;
    settle();
}

void RowsLoader::fail(const std::exception_ptr &error)
{
    if (isOver())
        return;
    if (m_state == State::AddingRows)
        m_grid.setAddingRows(false);
    m_grid.clear();
    m_state = State::Failed;
    showError(error);
    settle();
}

void RowsLoader::showError(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &exception) {
        showErrorBox(exception);
    }
}

// The loading is over: the grid is no longer busy, and the commands kept run.
void RowsLoader::settle()
{
    if (m_state == State::Stopped)
        return;
    m_grid.setBusy(false);
    for (const auto &command : std::exchange(m_commands, {}))
        command();
    emit rowsIn();
}

void RowsLoader::stop()
{
    m_channel->stop = true;
    if (isOver())
        return;
    if (m_state == State::AddingRows)
        m_grid.setAddingRows(false);
    m_state = State::Stopped;
    m_commands.clear();
}

bool RowsLoader::isOver() const
{
    return m_state == State::In || m_state == State::Failed || m_state == State::Stopped;
}
