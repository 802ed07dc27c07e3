/*
 * Gives a block's pages memory with one madvise() call over the whole pages and single writes at
 * the ends, or with writes alone where that call fails or does not exist. The writes store zeros,
 * so the block must hold nothing worth keeping.
 */
#include "system/freshpages.h"

#include <QtGlobal>

#include <cstdint>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif

static void touchPages(char *block, std::size_t bytes)
{
    for (std::size_t offset = 0; offset < bytes; offset += PageBytes)
        block[offset] = 0;
}

#if defined(Q_OS_LINUX)
// The block's whole pages; the pages it shares with its neighbours at either end are touched.
void backPages(char *block, std::size_t bytes)
{
    constexpr std::uintptr_t pageMask = PageBytes - 1;
    // For 10000 bytes at address 5000, start is 8192 and end 12288.
    const std::uintptr_t start = (std::uintptr_t(block) + pageMask) & ~pageMask;
    const std::uintptr_t end = (std::uintptr_t(block) + bytes) & ~pageMask;
    if (end <= start
        || madvise(reinterpret_cast<void *>(start), end - start, MADV_POPULATE_WRITE) != 0) {
        touchPages(block, bytes);
        return;
    }
    touchPages(block, start - std::uintptr_t(block));
    touchPages(reinterpret_cast<char *>(end), std::uintptr_t(block) + bytes - end);
}
#else
void backPages(char *block, std::size_t bytes)
{
    touchPages(block, bytes);
}
#endif
