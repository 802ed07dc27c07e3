/*
 * Runs work on plain std::threads, whose constructor throws std::system_error when the system
 * gives none; callers get false or a fallback instead. A thread given work lowers its own priority
 * before the work begins, so the calling thread keeps its own.
 */
#include "system/threads.h"

#include <QThread>

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(Q_OS_LINUX)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

static void lowerThisThreadsPriority()
{
#if defined(Q_OS_WIN)
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
#elif defined(Q_OS_LINUX)
    // On Linux each thread has a nice value of its own.
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 10);
#endif
}

bool startReadingThread(std::function<void()> work)
{
    try {
        std::thread([work = std::move(work)] {
            lowerThisThreadsPriority();
            work();
        }).detach();
        return true;
    } catch (const std::system_error &) {
        return false;
    }
}

int parallelParts()
{
    return std::clamp(QThread::idealThreadCount(), 1, 4);
}

void runInParallel(int parts, const std::function<void(int part)> &work)
{
    std::vector<std::thread> threads;
    // Outlives the loop to hold the first part without a thread: with 4 parts and a failure at
    // part 2, parts 2 and 3 run here.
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
    for (; part < parts; ++part)
        work(part);
    // The threads hold work by reference, so they must end before this returns.
    for (std::thread &thread : threads)
        thread.join();
}

bool threadCanStart()
{
    try {
        std::thread([] {}).join();
        return true;
    } catch (const std::system_error &) {
        return false;
    }
}
