#pragma once

// Threads the system refuses while a test says: the test's executable defines pthread_create, so
// the program's new threads come here first, and the system's own call is the next one of the
// name. Linux only, and not under the address sanitizer, which keeps its own watch on each new
// thread and would miss a call taken over. Include it in one file of a test's executable.

#include "sanitizers.h"

#include <QtGlobal>

#include <atomic>

// How many more threads the system gives; -1: as many as asked for.
inline std::atomic<int> threadsGiven = -1;

#if defined(Q_OS_LINUX) && !defined(GLOSK_SANITIZED)
#define GLOSK_REFUSES_THREADS
#include <cerrno>
#include <dlfcn.h>
#include <pthread.h>

extern "C" int pthread_create(pthread_t *thread, const pthread_attr_t *attributes,
                              void *(*start)(void *), void *argument)
{
    using Create = int (*)(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *);
    static const auto systemCreate = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    for (int given = threadsGiven; given >= 0;) {
        if (given == 0)
            return EAGAIN;
        if (threadsGiven.compare_exchange_weak(given, given - 1))
            break;
    }
    return systemCreate(thread, attributes, start, argument);
}
#endif
