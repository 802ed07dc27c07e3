#include "system/freshpages.h"

void touchPages(char *block, std::size_t bytes)
{
    constexpr std::size_t page = 4096;
    for (std::size_t offset = 0; offset < bytes; offset += page)
        block[offset] = 0;
}
