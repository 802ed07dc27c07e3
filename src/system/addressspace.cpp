#include "system/addressspace.h"

#include <QtGlobal>

#if defined(Q_OS_LINUX)
#include <cstdio>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Room kept for the threads Qt starts as it paints: up to eight, each with a stack of 8 MiB.
static constexpr std::size_t KeptForQtThreads = std::size_t(64) << 20;

static std::optional<std::size_t> addressSpaceLimit()
{
    rlimit limit{};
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
    return *inUse <= *limit && bytes <= *limit - *inUse
           && KeptForQtThreads <= *limit - *inUse - bytes;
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

void shareOneMemoryArenaUnderALimit() { }
#endif
