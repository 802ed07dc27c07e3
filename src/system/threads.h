#pragma once

#include <functional>

// The threads of the program's own, all below the windows' priority, so that work in the
// background gives way to the windows while both want the processor. They are the program's own
// rather than QThreadPool's: Qt sets no nice value on Linux, and a thread that a slow read holds up
// then holds no thread that other work waits for.

// Starts the work on a thread of its own and never waits for it: the program may end while the
// work still sits in a slow read of a file or a folder, since it writes nothing and so has nothing
// to wait for. Returns false, and runs nothing, where the system gives no thread.
bool startReadingThread(std::function<void()> work);

// How many parts a large piece of work is best cut into: one for each core the program may run
// on (QThread::idealThreadCount() counts those), up to four: beyond that the memory, not the
// cores, sets the pace.
int parallelParts();

// Runs work(0) to work(parts - 1) at once: each on a thread of its own but the last, which runs on
// the calling thread. Returns once all have ended. Where the system gives no thread, the parts it
// cannot start run on the calling thread, in turn.
void runInParallel(int parts, const std::function<void(int part)> &work);

// Whether a thread can be started now: one is started and ended. Qt waits for ever for a thread
// of its own that could not start (its session-bus connection, for one), so what needs such a
// thread is asked for only when one can start.
bool threadCanStart();
