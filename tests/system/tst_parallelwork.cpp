// Work in parts at once: every part runs once, also when the system gives fewer threads than
// parts, or none (the parts it cannot start run on the calling thread).

#include "refusedthreads.h"
#include "system/threads.h"

#include <QTest>

#include <mutex>
#include <vector>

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
