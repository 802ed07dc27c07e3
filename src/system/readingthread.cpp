#include "system/readingthread.h"

#include "system/threadpriority.h"

#include <atomic>
#include <system_error>
#include <thread>

static std::atomic<int> runningThreads = 0;

// The thread runs a copy of the work, so that when it cannot start, the work is still here. The
// count goes down only once the copy and all it held are gone: the thread touches nothing of the
// program's after that.
bool tryStartReadingThread(const std::function<void()> &work)
{
    ++runningThreads;
    try {
        std::thread([work = std::function<void()>(work)]() mutable {
            lowerThisThreadsPriority();
            work();
            work = nullptr;
            --runningThreads;
        }).detach();
        return true;
    } catch (const std::system_error &) {
        --runningThreads;
        return false;
    }
}

void startReadingThread(std::function<void()> work)
{
    if (!tryStartReadingThread(work))
        work();
}

bool isReadingThreadRunning()
{
    return runningThreads > 0;
}
