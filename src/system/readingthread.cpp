#include "system/readingthread.h"

#include "system/threadpriority.h"

#include <atomic>
#include <system_error>
#include <thread>

static std::atomic<int> runningThreads = 0;

// The count goes down only once the work and all it held are gone: the thread touches nothing of
// the program's after that.
void startReadingThread(std::function<void()> work)
{
    ++runningThreads;
    try {
        std::thread([work = std::move(work)]() mutable {
            lowerThisThreadsPriority();
            work();
            work = nullptr;
            --runningThreads;
        }).detach();
    } catch (const std::system_error &) {
        --runningThreads;
        work();
    }
}

bool isReadingThreadRunning()
{
    return runningThreads > 0;
}
