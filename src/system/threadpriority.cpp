#include "system/threadpriority.h"

#include <QtGlobal>

#include <atomic>

#if defined(Q_OS_WIN)
#if !defined(NOMINMAX)
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#elif defined(Q_OS_LINUX)
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

static std::atomic<ReadingPriority> readingPriority = ReadingPriority::BelowNormal;

void setReadingPriority(ReadingPriority priority)
{
    readingPriority = priority;
}

#if defined(Q_OS_WIN)
void takeReadingPriority()
{
    SetThreadPriority(GetCurrentThread(), readingPriority == ReadingPriority::Idle
                                                  ? THREAD_PRIORITY_IDLE
                                                  : THREAD_PRIORITY_BELOW_NORMAL);
}
#elif defined(Q_OS_LINUX)
// Idle is a policy of its own, which gives way to any other thread at once; below normal is a
// nice value, which each thread has of its own on Linux.
void takeReadingPriority()
{
    const sched_param none{};
    const int policy = readingPriority == ReadingPriority::Idle ? SCHED_IDLE : SCHED_OTHER;
    pthread_setschedparam(pthread_self(), policy, &none);
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 10);
}
#else
void takeReadingPriority() { }
#endif
