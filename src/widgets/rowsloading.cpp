#include "widgets/rowsloading.h"

#include "widgets/stringgrid.h"

#include <QEvent>

#include <utility>

RowsLoading::RowsLoading(StringGrid &grid, std::function<void()> fillAllRows)
    : QObject(&grid), m_grid(grid), m_fillAllRows(std::move(fillAllRows))
{
    m_grid.viewport()->installEventFilter(this);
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

// A grid that shows and has not painted yet takes the rows after its first paint.
void RowsLoading::takeAllRows()
{
    m_allLinesRead = true;
    if (m_loading && m_grid.isVisible() && !m_gridPainted)
        return;
    if (m_loading) {
        m_fillAllRows();
        finish();
    }
    emit rowsIn();
}

void RowsLoading::finish()
{
    m_loading = false;
    m_grid.setBusy(false);
    for (const auto &command : std::exchange(m_commands, {}))
        command();
}

bool RowsLoading::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_gridPainted) {
        m_gridPainted = true;
        if (m_allLinesRead && m_loading)
            QMetaObject::invokeMethod(this, &RowsLoading::takeAllRows, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
