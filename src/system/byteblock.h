#pragma once

#include "system/addressspace.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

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
