/*
 * Allocates uninitialised blocks, aligned by size, and advises the kernel to use huge pages where
 * madvise offers that. The deleter stores the alignment because aligned delete must be given the
 * same value as new.
 */
#include "hugepages.h"

#include <cstdint>
#include <cstring>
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
    // madvise needs a page-aligned start, so the range shrinks to whole pages inside the block: a
    // start of 5000 rounds up to 8192, and the end rounds down.
    const std::uintptr_t first = (start + page - 1) & ~(page - 1);
    const std::uintptr_t end = (start + bytes) & ~(page - 1);
    if (end > first && end - first >= hugePage)
        madvise(reinterpret_cast<void *>(first), end - first, MADV_HUGEPAGE);
#else
    (void)block;
    (void)bytes;
#endif
}

// Overwrites one byte in each page, so it must run before the block is filled.
void touchPages(char *block, std::size_t bytes)
{
    constexpr std::size_t page = 4096;
    for (std::size_t offset = 0; offset < bytes; offset += page)
        block[offset] = 0;
}

static std::size_t alignmentFor(std::size_t size)
{
    return size >= HugePageBytes ? HugePageBytes : alignof(std::max_align_t);
}

ByteBlock::ByteBlock(std::size_t size)
    : m_data(static_cast<char *>(::operator new(size, std::align_val_t(alignmentFor(size)))),
             Release{alignmentFor(size)}),
      m_size(size)
{
    adviseHugePages(m_data.get(), size);
}

ByteBlock::ByteBlock(const char *bytes, std::size_t size) : ByteBlock(size)
{
    // An empty source may be a null pointer, which memcpy must not be given even for zero bytes.
    if (size > 0)
        std::memcpy(m_data.get(), bytes, size);
}

void ByteBlock::Release::operator()(char *block) const
{
    ::operator delete(block, std::align_val_t(alignment));
}
