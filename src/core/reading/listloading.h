#pragma once

#include "core/celltable.h"
#include "core/reading/listreader.h"

#include <QObject>

#include <functional>
#include <memory>

// The loading of the list, from the program's start to its rows in the window. In order:
//
// 1. The GUI thread makes the loading right after the application object. The loading starts one
//    reading thread and returns, and the GUI thread makes the window meanwhile.
// 2. The reading thread finds the lists and reads the first list's first rows, from its file's
//    first 64 KiB. Longer lists, or several, it reads whole once the window is first exposed
//    (windowShown()), one list after another: the file read into fresh memory and its lines
//    counted as it is read, then the lines indexed, each of the two in parts at once, one a core
//    that the program may use (see runInParallel(), whose threads end with each part). The
//    reading threads run below the windows' priority.
// 3. Each result goes to the GUI thread once, as soon as it is there, and the loading emits it
//    there: listsFound(), firstRowsRead(), then for each list linesCounted() and allRowsRead() with
//    the rows of the lists so far, and listsRead() once each list is read or has failed; or
//    failed() with the error that ended the read, or that kept every list out. The reading thread
//    hands nothing over before the window's first exposure: the lists found and the first rows,
//    read while the window is made, are emitted right after the window's first paint, and so is an
//    error then, so that nothing of the list holds that paint up. Nothing goes back to the reading
//    thread.
// 4. A stop (stop(), ranOutOfMemory(), or the loading's end) sets the one flag that every step of
//    the read looks at: the read gives up soon, and nothing of the read's is emitted any more.
//    Nothing ever waits for the reading thread: a read that the system holds up (a network
//    share, a disk waking up) ends with the process.
//
// Where the system gives no thread, the steps run on the GUI thread once the window has shown.
class ListLoading : public QObject
{
    Q_OBJECT

public:
    // Starts reading the list at once.
    explicit ListLoading(std::unique_ptr<ListReader> reader, QObject *parent = nullptr);
    // Stops the read, without waiting for it.
    ~ListLoading() override;

    // The window has been exposed for the first time.
    void windowShown();
    void stop();
    // The window has no memory for the rows: the loading stops, and fails as for a list there is
    // not the memory for, once the caller has returned.
    void ranOutOfMemory();

signals:
    void listsFound(const ListsFound &found);
    // The list's first rows, and whether they are all its rows; when they are not, the count of
    // its lines follows, and then all of its rows.
    void firstRowsRead(const CellTable &rows, bool areAll);
    // So that the window can make room for the rows while they are indexed: those of the lists so
    // far.
    void linesCounted(qsizetype count);
    // The rows of the lists read so far, each time a list has been read: those before them first.
    void allRowsRead(const CellTable &rows);
    // What came of each list, in order, once the others can be read: a list that cannot be read
    // gives no rows and says why.
    void listsRead(const QList<ListReport> &lists);
    // The list cannot be read, for the reason the message gives; nothing more is emitted.
    void failed(const QString &message);

private:
    struct Shared;
    // A result's signal, emitted on the loading's thread.
    using Emission = std::function<void(ListLoading &)>;

    static void read(Shared &shared);
    static void fail(Shared &shared, const QString &message);
    static void readLists(Shared &shared, const ListsFound &found);
    static CellTable readList(Shared &shared, qsizetype list, qsizetype rowsBefore);
    void take(const Emission &emission);

    std::shared_ptr<Shared> m_shared;
    bool m_readsOnItsOwnThread = false;
    // The first list's path, once the lists found have been emitted.
    QString m_listPath;
};
