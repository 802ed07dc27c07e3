#pragma once

#include <cstddef>

// The size of a page of memory: the system backs memory, and reads files, a page at a time.
inline constexpr std::size_t PageBytes = 4096;

// Backs every page of a block that is about to be written, a file read into it say: a page first
// touched inside such a call costs far more, and far more unevenly, than one backed beforehand.
// Where the system can (Linux 5.14 and later), it backs the pages in one call, which costs less
// than touching them one by one.
void backPages(char *block, std::size_t bytes);
