#pragma once

#include <QObject>

#include <functional>
#include <vector>

class StringGrid;

// The rows of a grid that come in two steps: the first rows at once, all rows once they are read.
// While all rows are loading, the grid is busy (StringGrid::setBusy()) and commands that act on
// rows are kept, in order, to run once the rows are in. All rows go in only after the grid, when
// it shows, has painted its first rows, so that filling it never delays the window. Once the
// grid's window closes, no more rows go in: the program is ending, and would wait for them.
class RowsLoading : public QObject
{
    Q_OBJECT

public:
    // `fillAllRows` puts all rows into the grid, or says why it cannot.
    RowsLoading(StringGrid &grid, std::function<void()> fillAllRows);

    // All rows are to come: the grid is busy until they are in. Without it, the first rows are
    // all the rows there are.
    void start();
    bool areRowsIn() const { return !m_loading; }
    // Runs the command now when all rows are in, else once they are.
    void whenRowsIn(std::function<void()> command);

    // All lines are read, and may be taken; called on any thread.
    void allLinesRead();

signals:
    // All rows are in, or there were none to come, and the commands kept have run.
    void rowsIn();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void takeAllRows();
    void finish();

    StringGrid &m_grid;
    std::function<void()> m_fillAllRows;
    std::vector<std::function<void()>> m_commands;
    bool m_loading = false;
    bool m_allLinesRead = false;
    bool m_gridPainted = false;
};
