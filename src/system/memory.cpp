/*
 * Checks whether a block fits under the process's address-space limit, and has a block's pages
 * given memory ahead of use. On Linux the check takes the limit from getrlimit() and the present
 * use from /proc, then sets aside room for thread stacks; elsewhere it accepts any size. Its
 * answer is a snapshot that reserves nothing, so other threads may take the room before the block
 * is made.
 */
#include "system/memory.h"

#include <QtGlobal>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif

// A new thread's stack where the stack limit is the usual one.
static constexpr std::size_t UsualStackBytes = std::size_t(8) << 20;

#if defined(Q_OS_LINUX)
#include <cstdio>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#include <pthread.h>
#endif

// The threads Qt starts as it paints, at most, for which room is kept.
static constexpr std::size_t QtPaintingThreads = 8;

static std::optional<std::size_t> addressSpaceLimit()
{
    rlimit limit{};
    // The soft limit is the one the kernel enforces. A failed query counts as no limit.
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    return std::size_t(limit.rlim_cur);
}

// The address space the process holds, as the limit counts it (VmSize).
static std::optional<std::size_t> addressSpaceInUse()
{
    std::FILE *statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return std::nullopt;
    unsigned long pages = 0;
    // The first field of statm is the total size in pages: 25600 pages of 4096 bytes are 100 MiB.
    const bool read = std::fscanf(statm, "%lu", &pages) == 1;
    std::fclose(statm);
    if (!read)
        return std::nullopt;
    return std::size_t(pages) * std::size_t(sysconf(_SC_PAGESIZE));
}

bool addressSpaceHasRoomFor(std::size_t bytes)
{
    const std::optional<std::size_t> limit = addressSpaceLimit();
    if (!limit)
        return true;
    const std::optional<std::size_t> inUse = addressSpaceInUse();
    if (!inUse)
        return true;
    const std::size_t keptForQtThreads = QtPaintingThreads * threadStackBytes();
    // Each comparison keeps the next subtraction from wrapping around. With a limit of 1024 MiB,
    // 300 MiB in use and stacks of 8 MiB, 64 MiB is kept and a block may take up to 660 MiB.
    return *inUse <= *limit && bytes <= *limit - *inUse
           && keptForQtThreads <= *limit - *inUse - bytes;
}

std::size_t threadStackBytes()
{
    std::size_t bytes = UsualStackBytes;
#if defined(__GLIBC__)
    pthread_attr_t attributes;
    if (pthread_getattr_default_np(&attributes) == 0) {
        pthread_attr_getstacksize(&attributes, &bytes);
        pthread_attr_destroy(&attributes);
    }
#endif
    return bytes;
}

void shareOneMemoryArenaUnderALimit()
{
#if defined(__GLIBC__)
    if (addressSpaceLimit())
        mallopt(M_ARENA_MAX, 1);
#endif
}
#else
bool addressSpaceHasRoomFor(std::size_t)
{
    return true;
}

std::size_t threadStackBytes()
{
    return UsualStackBytes;
}

void shareOneMemoryArenaUnderALimit() { }
#endif

static void touchPages(char *block, std::size_t bytes)
{
    for (std::size_t offset = 0; offset < bytes; offset += PageBytes)
        block[offset] = 0;
}

#if defined(Q_OS_LINUX)
// The block's whole pages; the pages it shares with its neighbours at either end are touched.
void prefaultPages(char *block, std::size_t bytes)
{
    constexpr std::uintptr_t pageMask = PageBytes - 1;
    const std::uintptr_t start = (std::uintptr_t(block) + pageMask) & ~pageMask;
    const std::uintptr_t end = (std::uintptr_t(block) + bytes) & ~pageMask;
    // A block that spans no whole page leaves end at or before start, and a kernel without this
    // request refuses it; both cases fall back to plain writes.
    if (end <= start
        || madvise(reinterpret_cast<void *>(start), end - start, MADV_POPULATE_WRITE) != 0) {
        touchPages(block, bytes);
        return;
    }
    touchPages(block, start - std::uintptr_t(block));
    touchPages(reinterpret_cast<char *>(end), std::uintptr_t(block) + bytes - end);
}
#else
void prefaultPages(char *block, std::size_t bytes)
{
    touchPages(block, bytes);
}
#endif
