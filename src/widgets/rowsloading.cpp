#include "widgets/rowsloading.h"

#include "widgets/stringgrid.h"

#include <QEvent>

#include <utility>

RowsLoading::RowsLoading(StringGrid &grid, std::function<void()> fillAllRows)
    : QObject(&grid), m_grid(grid), m_fillAllRows(std::move(fillAllRows))
{
    m_grid.viewport()->installEventFilter(this);
    m_grid.window()->installEventFilter(this);
}

void RowsLoading::start()
{
    m_loading = true;
    m_grid.setBusy(true);
}

void RowsLoading::whenRowsIn(std::function<void()> command)
{
    if (m_loading)
        m_commands.push_back(std::move(command));
    else
        command();
}

void RowsLoading::allLinesRead()
{
    QMetaObject::invokeMethod(this, &RowsLoading::takeAllRows, Qt::QueuedConnection);
}

// A grid that shows and has not painted yet takes the rows after its first paint. A very long
// list's rows go into the grid in steps: the rows are in after the last.
void RowsLoading::takeAllRows()
{
    m_allLinesRead = true;
    if (!m_loading) {
        emit rowsIn();
        return;
    }
    if (m_grid.isVisible() && !m_gridPainted)
        return;
    m_fillAllRows();
    if (m_grid.isAddingRows())
        connect(&m_grid, &StringGrid::allRowsAdded, this, &RowsLoading::finish,
                Qt::SingleShotConnection);
    else
        finish();
}

// The rows are in: the grid is no longer busy, and the commands kept run.
void RowsLoading::finish()
{
    m_loading = false;
    m_grid.setBusy(false);
    for (const auto &command : std::exchange(m_commands, {}))
        command();
    emit rowsIn();
}

bool RowsLoading::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close && watched == m_grid.window())
        m_grid.stopAddingRows();
    if (event->type() == QEvent::Paint && !m_gridPainted) {
        m_gridPainted = true;
        if (m_allLinesRead && m_loading)
            QMetaObject::invokeMethod(this, &RowsLoading::takeAllRows, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
