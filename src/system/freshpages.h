#pragma once

#include <cstddef>

// The size of a page of memory: the system backs memory, and reads files, a page at a time.
inline constexpr std::size_t PageBytes = 4096;

// Touches every page of a block that is about to be written by the system, a file read into it
// say: a page first touched inside such a call costs far more, and far more unevenly, than one
// touched beforehand.
void touchPages(char *block, std::size_t bytes);
