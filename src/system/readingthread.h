#pragma once

#include <functional>

// Starts the work on a thread of its own, below the windows' priority, and never waits for it: the
// program may end while the work still sits in a slow read of a file or a folder, since it writes
// nothing and so has nothing to wait for. Returns false, and runs nothing, where the system gives
// no thread.
bool startReadingThread(std::function<void()> work);
