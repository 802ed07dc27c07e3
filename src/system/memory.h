#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

// The memory a list is read into: the room the address space has for it, its blocks, and their
// fresh pages, given memory before they are written.

// Whether the process can take `bytes` more of address space and still start the threads Qt
// starts later. Qt's painting and its session-bus connection wait for ever for a thread of theirs
// that could not start, so a block that would leave too little for their stacks is better
// refused. Only a limit on the process's own address space is looked at (`ulimit -v`, `prlimit
// --as`, systemd's LimitAS=), not a container's or a control group's limit on its memory: the
// system's memory itself is asked for when the block is made.
bool addressSpaceHasRoomFor(std::size_t bytes);

// The address space a new thread's stack takes: the C library's default, which follows the stack
// limit (8 MiB where that is 8 MiB).
std::size_t threadStackBytes();

// Under a limit on the address space, every thread allocates from one memory arena: the C
// library's allocator otherwise gives new threads arenas of their own, each holding 64 MiB of
// address space that a list could have. Called before any thread starts.
void shareOneMemoryArenaUnderALimit();

// The size of a page of memory: the system gives memory, and reads files, a page at a time.
inline constexpr std::size_t PageBytes = 4096;

// Has the system give every page of a block its memory before the block is written, a file read
// into it say (prefaulting): a fresh page first written inside such a call costs far more, and
// far more unevenly, than one given its memory beforehand. Where the system can (Linux 5.14 and
// later), it gives the pages in one call, which costs less than touching them one by one.
void prefaultPages(char *block, std::size_t bytes);

// An array of plain values, not initialised: the text of a list is read into one (ByteBlock), and
// its lines are noted in another. An array that would leave too little address space for Qt's
// threads (see addressSpaceHasRoomFor()) is refused as one the system cannot give: bad_alloc.
template<typename T>
class BlockArray
{
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_default_constructible_v<T>);

public:
    BlockArray() = default;
    explicit BlockArray(std::size_t size) : m_data(allocate(size)), m_size(size) { }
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
    static T *allocate(std::size_t size)
    {
        if (size > SIZE_MAX / sizeof(T) || !addressSpaceHasRoomFor(size * sizeof(T)))
            throw std::bad_alloc();
        return new T[size];
    }

    std::unique_ptr<T[]> m_data;
    std::size_t m_size = 0;
};

using ByteBlock = BlockArray<char>;
