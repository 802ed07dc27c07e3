/*
 * Starts an empty thread and joins it, turning std::system_error into false.
 */
#include "system/threadstart.h"

#include <system_error>
#include <thread>

bool threadCanStart()
{
    try {
        std::thread([] {}).join();
        return true;
    } catch (const std::system_error &) {
        return false;
    }
}
