#pragma once

#include <chrono>
#include <future>

// Whether the session bus answers. Qt's connection to the bus waits for ever for a bus that takes
// the connection and never answers (a dbus-daemon that is stopped, say), and Qt connects to it on
// the main thread: for Glosk's name, and for the window's accessibility as soon as the window is
// made. So a connection of the check's own asks the bus first, on a thread of its own, from the
// start of the program, and only a bus that answers in time is used.
class SessionBusCheck
{
public:
    // Asks the bus at once; the answer is waited for by answers().
    SessionBusCheck();

    // Whether the bus has answered by the deadline. A bus that has not, this process gives up
    // (the thread that asks it is left to wait): Qt, and so the window's accessibility, then run
    // as with no session bus. Where no thread could start to ask it, the bus is not given up: Qt
    // can start no thread of its own for it either.
    bool answers(std::chrono::steady_clock::time_point deadline);

private:
    // The asking thread's answer; none where there was no bus to ask or no thread to ask it.
    std::shared_future<bool> m_answer;
};
