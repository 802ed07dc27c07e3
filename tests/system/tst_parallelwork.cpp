// Work in parts at once: every part runs once, also when the system gives fewer threads than
// parts, or none (the parts it cannot start run on the calling thread).

#include "system/parallelwork.h"

#include <QTest>

#include <atomic>
#include <mutex>
#include <vector>

// How many more threads the system gives, while a test says; -1: as many as asked for.
static std::atomic<int> threadsGiven = -1;

// The address sanitizer keeps its own watch on each new thread, which a call taken over would miss.
#if defined(__SANITIZE_ADDRESS__)
#define GLOSK_SANITIZED
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GLOSK_SANITIZED
#endif
#endif

#if defined(Q_OS_LINUX) && !defined(GLOSK_SANITIZED)
#define GLOSK_REFUSES_THREADS
#include <cerrno>
#include <dlfcn.h>
#include <pthread.h>

// The program's new threads come here first: the test's executable defines the call, and the
// system's own is the next one of the name.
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

class ParallelWorkTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void runsEveryPartOnce_data();
    void runsEveryPartOnce();
};

void ParallelWorkTest::cleanup()
{
    threadsGiven = -1;
}

void ParallelWorkTest::runsEveryPartOnce_data()
{
    QTest::addColumn<int>("parts");
    QTest::addColumn<int>("threads");

    QTest::newRow("one part") << 1 << -1;
    QTest::newRow("threads for all") << 4 << -1;
    QTest::newRow("no thread") << 4 << 0;
    QTest::newRow("one thread of three") << 4 << 1;
    QTest::newRow("many parts, two threads") << 9 << 2;
}

void ParallelWorkTest::runsEveryPartOnce()
{
    QFETCH(int, parts);
    QFETCH(int, threads);
#if !defined(GLOSK_REFUSES_THREADS)
    if (threads >= 0)
        QSKIP("threads are refused on Linux only, without the address sanitizer");
#endif
    std::mutex ranMutex;
    std::vector<int> ran(size_t(parts), 0);
    threadsGiven = threads;
    runInParallel(parts, [&](int part) {
        const std::lock_guard lock(ranMutex);
        ++ran[size_t(part)];
    });
    threadsGiven = -1;
    QCOMPARE(ran, std::vector<int>(size_t(parts), 1));
}

QTEST_GUILESS_MAIN(ParallelWorkTest)
#include "tst_parallelwork.moc"
