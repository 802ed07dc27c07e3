/*
 * Runs numbered parts of a piece of work on threads that are joined before the call returns.
 */
#include "system/parallelwork.h"

#include "system/threadpriority.h"

#include <QThread>

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

int parallelParts()
{
    return std::clamp(QThread::idealThreadCount(), 1, 4);
}

void runInParallel(int parts, const std::function<void(int part)> &work)
{
    std::vector<std::thread> threads;
    int part = 0;
    try {
        for (; part + 1 < parts; ++part) {
            threads.emplace_back([&work, part] {
                lowerThisThreadsPriority();
                work(part);
            });
        }
    } catch (const std::system_error &) {
        // The parts left run here.
    }
    // A failed start leaves part at the first one without a thread: of 4 parts, a failure at 2
    // runs 2 and 3 here.
    for (; part < parts; ++part)
        work(part);
    for (std::thread &thread : threads)
        thread.join();
}
