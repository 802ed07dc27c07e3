#pragma once

#include <cstddef>

// The size of a huge page on the usual systems.
constexpr std::size_t HugePageBytes = 2 * 1024 * 1024;

// Asks the system to back a large block of memory that has not been touched yet with huge pages.
// Filling a fresh block of tens of megabytes a small page at a time costs more than reading the
// data file itself; with huge pages it costs a few milliseconds. Does nothing where the system has
// no such request, or for a block too small to hold one huge page.
void adviseHugePages(void *block, std::size_t bytes);
