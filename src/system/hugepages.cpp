/*
 * Allocates blocks and prepares their pages for filling; the size decides the alignment, so
 * releaseBlock() must be given the same size as allocateBlock().
 */
#include "system/hugepages.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

void adviseHugePages(void *block, std::size_t bytes)
{
#if defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t hugePage = HugePageBytes;
    constexpr std::uintptr_t page = 4096;
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    // Only whole pages within the block are advised, so the start is rounded up and the end down:
    // a block at 0x1010 gives 0x2000 as its first page.
    const std::uintptr_t first = (start + page - 1) & ~(page - 1);
    const std::uintptr_t end = (start + bytes) & ~(page - 1);
    if (end > first && end - first >= hugePage)
        madvise(reinterpret_cast<void *>(first), end - first, MADV_HUGEPAGE);
#else
    (void)block;
    (void)bytes;
#endif
}

void touchPages(char *block, std::size_t bytes)
{
    // One byte in every 4096 is overwritten with zero, so this must come before the block is
    // filled.
    constexpr std::size_t page = 4096;
    for (std::size_t offset = 0; offset < bytes; offset += page)
        block[offset] = 0;
}

static std::align_val_t alignmentFor(std::size_t bytes)
{
    return std::align_val_t(bytes >= HugePageBytes ? HugePageBytes : alignof(std::max_align_t));
}

void *allocateBlock(std::size_t bytes)
{
    return ::operator new(bytes, alignmentFor(bytes));
}

void releaseBlock(void *block, std::size_t bytes)
{
    ::operator delete(block, alignmentFor(bytes));
}
