#include "system/readingthread.h"

#include "system/threadpriority.h"

#include <atomic>
#include <memory>
#include <system_error>
#include <thread>

static std::atomic<int> runningThreads = 0;

// The work is shared with the thread's function, not moved into it: when the thread cannot start,
// the work is still here to run. The count goes down only once the work and all it held are gone:
// the thread touches nothing of the program's after that.
void startReadingThread(std::function<void()> work)
{
    auto shared = std::make_shared<std::function<void()>>(std::move(work));
    ++runningThreads;
    try {
        std::thread([shared]() mutable {
            lowerThisThreadsPriority();
            (*shared)();
            shared.reset();
            --runningThreads;
        }).detach();
    } catch (const std::system_error &) {
        --runningThreads;
        (*shared)();
    }
}

bool isReadingThreadRunning()
{
    return runningThreads > 0;
}
