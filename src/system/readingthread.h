#pragma once

#include <functional>

// Runs the work on a thread of its own, below the windows' priority, and never waits for it: the
// program may end while the work still sits in a slow read of a file or a folder, since it writes
// nothing and so has nothing to wait for. Returns whether the thread started; where the system
// gives no thread, the work does not run.
bool tryStartReadingThread(const std::function<void()> &work);

// As tryStartReadingThread(), but where the system gives no thread, the work runs at once on the
// calling thread.
void startReadingThread(std::function<void()> work);

// Whether work started so is still going on.
bool isReadingThreadRunning();
