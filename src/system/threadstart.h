#pragma once

// Whether a thread can be started now: one of the program's own is started and ended. Qt waits for
// ever for a thread of its own that could not start (its session-bus connection, for one), so
// what needs such a thread is asked for only when one can start.
bool threadCanStart();
