/*
 * Hands the work to a detached thread, so nothing it refers to may depend on the caller's
 * lifetime.
 */
#include "system/readingthread.h"

#include "system/threadpriority.h"

#include <system_error>
#include <thread>

bool startReadingThread(std::function<void()> work)
{
    try {
        std::thread([work = std::move(work)] {
            lowerThisThreadsPriority();
            work();
        }).detach();
        return true;
    } catch (const std::system_error &) {
        return false;
    }
}
