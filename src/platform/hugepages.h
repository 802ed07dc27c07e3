#pragma once

#include <cstddef>
#include <memory>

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

// A block of bytes, not initialised. One of a huge page or more starts on a huge page's boundary
// and asks to be backed by huge pages, so that all of it can be.
class ByteBlock
{
public:
    ByteBlock() = default;
    // Raises std::bad_alloc when there is no such memory.
    explicit ByteBlock(std::size_t size);
    ByteBlock(const char *bytes, std::size_t size);

    char *data() const { return m_data.get(); }
    std::size_t size() const { return m_size; }

private:
    struct Release
    {
        std::size_t alignment;
        void operator()(char *block) const;
    };

    std::unique_ptr<char, Release> m_data{nullptr, Release{0}};
    std::size_t m_size = 0;
};
