#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

// The size of a huge page on the usual systems.
constexpr std::size_t HugePageBytes = 2 * 1024 * 1024;

// Asks the system to back a large block of memory that has not been touched yet with huge pages.
// Filling a fresh block of tens of megabytes a small page at a time costs more than reading the
// data file itself; with huge pages it costs a few milliseconds. Does nothing where the system has
// no such request, or for a block too small to hold one huge page.
void adviseHugePages(void *block, std::size_t bytes);

// Touches every page of a block that is about to be written by the system, a file read into it
// say: a page first touched inside such a call costs far more, and far more unevenly, than one
// touched beforehand.
void touchPages(char *block, std::size_t bytes);

// Memory for a block of the given size: one of a huge page or more starts on a huge page's
// boundary, so that adviseHugePages() can back all of it. Raises std::bad_alloc.
void *allocateBlock(std::size_t bytes);
void releaseBlock(void *block, std::size_t bytes);

// An array of plain values in such a block, not initialised.
template<typename T>
class BlockArray
{
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_default_constructible_v<T>);

public:
    BlockArray() = default;
    explicit BlockArray(std::size_t size)
        : m_data(static_cast<T *>(allocateBlock(size * sizeof(T))), Release{size * sizeof(T)}),
          m_size(size)
    { }
    BlockArray(const T *values, std::size_t size) : BlockArray(size)
    {
        if (size > 0)
            std::memcpy(m_data.get(), values, size * sizeof(T));
    }

    // A moved-from array is empty.
    BlockArray(BlockArray &&other) noexcept
        : m_data(std::move(other.m_data)), m_size(std::exchange(other.m_size, 0))
    { }
    BlockArray &operator=(BlockArray &&other) noexcept
    {
        m_data = std::move(other.m_data);
        m_size = std::exchange(other.m_size, 0);
        return *this;
    }

    T *data() const { return m_data.get(); }
    std::size_t size() const { return m_size; }

private:
    struct Release
    {
        std::size_t bytes;
        void operator()(T *block) const { releaseBlock(block, bytes); }
    };

    std::unique_ptr<T, Release> m_data{nullptr, Release{0}};
    std::size_t m_size = 0;
};

using ByteBlock = BlockArray<char>;
