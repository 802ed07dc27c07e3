// Under a limit on the process's address space, a block is given only when it leaves room for the
// threads Qt starts later (Qt waits for ever for one that cannot start), and a thread can still
// start after a block was refused; threads then allocate from one memory arena, so that they
// leave the room to the list.

#include "addressspacelimit.h"
#include "system/memory.h"
#include "system/threads.h"

#include <QTest>

#include <cstdlib>
#include <latch>
#include <thread>
#include <vector>

class AddressSpaceTest : public QObject
{
    Q_OBJECT

private slots:
    void threadsShareOneArenaUnderALimit();
    void leavesRoomForQtsThreads_data();
    void leavesRoomForQtsThreads();
};

static constexpr qint64 MiB = 1 << 20;

// First, before any other thread of the test has allocated: each of eight threads allocates
// while all run. Arenas of their own would hold 64 MiB of address space each, beyond their
// stacks; the test allows 8 MiB a thread.
void AddressSpaceTest::threadsShareOneArenaUnderALimit()
{
#if !defined(GLOSK_LIMITS_ADDRESS_SPACE) || !defined(__GLIBC__)
    QSKIP("the C library's arenas are glibc's, limited without the address sanitizer's own");
#else
    constexpr int threads = 8;
    const AddressSpaceLimit limit(1024 * MiB);
    shareOneMemoryArenaUnderALimit();
    const qint64 before = AddressSpaceLimit::addressSpaceInUse();
    std::latch allocated(threads + 1);
    std::latch measured(1);
    std::vector<std::thread> running;
    for (int thread = 0; thread < threads; ++thread) {
        running.emplace_back([&] {
            void *volatile block = std::malloc(1024);
            allocated.count_down();
            measured.wait();
            std::free(block);
        });
    }
    allocated.arrive_and_wait();
    const qint64 beyondStacks = AddressSpaceLimit::addressSpaceInUse() - before
                                - threads * qint64(threadStackBytes());
    measured.count_down();
    for (std::thread &thread : running)
        thread.join();
    QVERIFY2(beyondStacks < threads * 8 * MiB,
             qPrintable(QString::number(beyondStacks / MiB) + " MiB beyond the stacks"));
#endif
}

void AddressSpaceTest::leavesRoomForQtsThreads_data()
{
    QTest::addColumn<qint64>("blockMiB");
    QTest::addColumn<bool>("given");
    // The limit is 192 MiB beyond what the test holds and the room kept for Qt's threads.
    QTest::newRow("well within") << qint64(16) << true;
    QTest::newRow("room left for the threads") << qint64(160) << true;
    QTest::newRow("too little left for them") << qint64(224) << false;
    QTest::newRow("beyond the limit") << qint64(1024) << false;
}

void AddressSpaceTest::leavesRoomForQtsThreads()
{
#if !defined(GLOSK_LIMITS_ADDRESS_SPACE)
    QSKIP("the address space is limited on Linux, without the address sanitizer's own");
#else
    QFETCH(qint64, blockMiB);
    QFETCH(bool, given);
    const AddressSpaceLimit limit(192 * MiB + 8 * qint64(threadStackBytes()));
    bool made = true;
    try {
        const ByteBlock block(size_t(blockMiB * MiB));
    } catch (const std::bad_alloc &) {
        made = false;
    }
    QCOMPARE(made, given);
    QVERIFY(threadCanStart());
#endif
}

QTEST_GUILESS_MAIN(AddressSpaceTest)
#include "tst_addressspace.moc"
