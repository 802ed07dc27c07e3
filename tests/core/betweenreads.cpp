#include "betweenreads.h"

#include <QtGlobal>

#include <atomic>
#include <mutex>

static std::mutex actMutex;
static std::function<void(int)> actBetweenReads;
static std::atomic<int> readsMade = 0;

BetweenReads::BetweenReads(std::function<void(int readsBefore)> act)
{
    const std::lock_guard lock(actMutex);
    actBetweenReads = std::move(act);
    readsMade = 0;
}

BetweenReads::~BetweenReads()
{
    const std::lock_guard lock(actMutex);
    actBetweenReads = nullptr;
}

int BetweenReads::reads() const
{
    return readsMade;
}

#if defined(Q_OS_LINUX)
#include <dlfcn.h>
#include <unistd.h>

// The program's reads of its files come here first: the test's executable defines the call, and
// the system's own is the next one of the name.
extern "C" ssize_t pread(int descriptor, void *into, size_t bytes, off_t offset)
{
    using Read = ssize_t (*)(int, void *, size_t, off_t);
    static const auto systemRead = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "pread"));
    {
        const std::lock_guard lock(actMutex);
        if (actBetweenReads)
            actBetweenReads(readsMade++);
    }
    return systemRead(descriptor, into, bytes, offset);
}
#endif
