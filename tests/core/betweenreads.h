#pragma once

// Another program acting on a file between two of the reader's reads of it, at the system's own
// call: while a test holds a BetweenReads, each read of a file at an offset (pread) first calls
// it with the number of reads made before. Only on Linux, where the test takes that call over.

#include <QtGlobal>

#include <functional>

class BetweenReads
{
public:
    static constexpr bool IsAvailable =
#if defined(Q_OS_LINUX)
            true;
#else
            false;
#endif

    explicit BetweenReads(std::function<void(int readsBefore)> act);
    ~BetweenReads();
    BetweenReads(const BetweenReads &) = delete;
    BetweenReads &operator=(const BetweenReads &) = delete;

    // How many reads were made while it was held.
    int reads() const;
};
