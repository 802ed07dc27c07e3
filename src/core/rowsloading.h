#pragma once

#include "core/listreader.h"
#include "system/readingthread.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

// The loading of a list's rows, in steps: where the list is (lookedUp()), its first rows, then all
// of them. The reader's steps run through a runner, on a thread of their own unless told otherwise;
// each result comes back on the loading's thread as a signal, whose receiver takes the rows with
// takeRows() and shows them. All rows are in once the receiver says they show (allRowsShown()),
// which it may say at once or after showing them a step at a time.
//
// Until the loading is over, the commands that act on rows wait, in order. A stop, at any moment,
// ends the loading without waiting for the reader: from then on nothing of the reader's comes.
class RowsLoading : public QObject
{
    Q_OBJECT

public:
    enum class State {
        // Not started yet.
        Waiting,
        LookingUp,
        ReadingFirstRows,
        // The first rows are shown; the rest are read.
        ReadingAllRows,
        // All rows are read, and go into view.
        ShowingAllRows,
        In,
        Failed,
        Stopped
    };
    Q_ENUM(State)

    // Runs the reader's steps; startReadingThread() unless told otherwise. It may raise an error
    // when it cannot run them: the loading fails with it.
    using Runner = std::function<void(std::function<void()> steps)>;

    explicit RowsLoading(std::unique_ptr<ListReader> reader, Runner runner = startReadingThread,
                         QObject *parent = nullptr);
    // Stops, without waiting for the reader.
    ~RowsLoading() override;

    State state() const { return m_state; }
    // All rows are in, or the list could not be read, or the loading stopped.
    bool isOver() const;

    // Runs the command now when the rows are in or have failed, else once they are; never once the
    // loading has stopped.
    void whenRowsIn(std::function<void()> command);

    void start();
    void stop();

    // The rows that came with the last firstRowsRead() or allRowsRead(); the loading keeps none.
    LineList takeRows();
    // The rows given with allRowsRead() all show: the rows are in.
    void allRowsShown();

signals:
    void lookedUp(const DataFileLookUp &found);
    // The list's first rows, to take and show. When they are all its rows, the rows are in.
    void firstRowsRead(bool areAll);
    // All of the list's rows, to take and show; allRowsShown() once they show.
    void allRowsRead();
    // The list could not be read: the rows shown so far are no rows of it.
    void failed(const QString &message);
    // All rows are in, or failed() has been handled; the commands kept have run.
    void rowsIn();
    // The loading stopped before its end; showing the rows stops too.
    void stopped();

private:
    struct Channel;
    static void read(Channel &channel, ListReader &reader);

    void takeLookUp(const DataFileLookUp &found);
    void takeFirstRows(FirstLines first);
    void takeAllRows(LineList lines);
    void fail(const std::exception_ptr &error);
    void settle();

    std::unique_ptr<ListReader> m_reader;
    Runner m_runner;
    std::shared_ptr<Channel> m_channel;
    State m_state = State::Waiting;
    LineList m_rows;
    std::vector<std::function<void()>> m_commands;
};
