#pragma once

#include "core/listreader.h"
#include "system/readingthread.h"

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

class StringGrid;

// Loads a grid's rows from a list reader, in steps: where the list is (lookedUp()), its first rows,
// then all of them, a very long list's going in half a million at a time from the event loop, so
// that a key or a close never waits long. The reader's steps run on a thread of their own; each
// goes into the grid on the grid's thread as it comes. An error shows in the application's error
// box, and leaves the grid with 5 empty rows.
//
// Until all rows are in, the grid is busy (StringGrid::setBusy()) and the commands that act on
// rows wait, in order. The loading starts when the grid's window is first exposed, so that nothing
// of it delays the window, and stops when the application quits: the program then need not wait
// for a read that the system holds up.
class RowsLoader : public QObject
{
    Q_OBJECT

public:
    enum class State {
        // The window has not been exposed yet.
        Waiting,
        LookingUp,
        ReadingFirstRows,
        // The first rows are in the grid; the rest are read.
        ReadingAllRows,
        // Rows go into the grid a step at a time.
        AddingRows,
        In,
        Failed,
        Stopped
    };
    Q_ENUM(State)

    // Runs the reader's steps; startReadingThread() unless told otherwise.
    using Runner = std::function<void(std::function<void()> steps)>;

    static constexpr int RowsAddedAtOnce = 500'000;

    RowsLoader(StringGrid &grid, std::unique_ptr<ListReader> reader,
               Runner runner = startReadingThread);
    // Stops, without waiting for the reader.
    ~RowsLoader() override;

    State state() const { return m_state; }
    // Runs the command now when the loading is over, else once it is; never once it has stopped.
    void whenRowsIn(std::function<void()> command);

    // The loading starts by itself; these are for a grid that is never shown, and for the quit.
    void start();
    void stop();

signals:
    void lookedUp(const DataFileLookUp &found);
    // All rows are in, or they could not be read and the error has been shown; the commands kept
    // have run.
    void rowsIn();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Channel;
    static void read(Channel &channel, ListReader &reader);

    void watchTheWindow();
    void takeLookUp(const DataFileLookUp &found);
    void takeFirstRows(FirstLines first);
    void takeAllRows(LineList lines);
    void fail(const std::exception_ptr &error);
    void FillGrid(LineList &list, int rowCount);
    void addRows();
    void showError(const std::exception_ptr &error);
    void settle();
    bool isOver() const;

    StringGrid &m_grid;
    std::unique_ptr<ListReader> m_reader;
    Runner m_runner;
    std::shared_ptr<Channel> m_channel;
    State m_state = State::Waiting;
    int m_rowsToAdd = 0;
    std::vector<std::function<void()>> m_commands;
    QPointer<QWindow> m_window;
};
