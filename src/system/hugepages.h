#pragma once

#include <cstddef>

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
