#include "system/freshpages.h"

void touchPages(char *block, std::size_t bytes)
{
    for (std::size_t offset = 0; offset < bytes; offset += PageBytes)
        block[offset] = 0;
}
