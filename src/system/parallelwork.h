#pragma once

#include <functional>

// How many parts a large piece of work is best cut into: one for each core the program may run
// on (QThread::idealThreadCount() counts those), up to four: beyond that the memory, not the
// cores, sets the pace.
int parallelParts();

// Runs work(0) to work(parts - 1) at once: each on a thread of its own below the windows' priority
// but the last, which runs on the calling thread. Returns once all have ended. Where the system
// gives no thread, the parts it cannot start run on the calling thread, in turn.
//
// The threads are the work's own rather than QThreadPool's, so that each runs below the windows'
// priority (a nice value on Linux, which Qt does not set), and a part that a slow read holds up
// holds no thread that other work waits for.
void runInParallel(int parts, const std::function<void(int part)> &work);
