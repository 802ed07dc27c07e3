#pragma once

#include <cstddef>

// Whether the process can take `bytes` more of address space and still start the threads Qt
// starts later. Qt's painting and its session-bus connection wait for ever for a thread of theirs
// that could not start, so a block that would leave too little for their stacks is better
// refused. Only a limit set on the process's address space (a container's, a session's, ulimit
// -v) is looked at: the system's memory itself is asked for when the block is made.
bool addressSpaceHasRoomFor(std::size_t bytes);

// The address space a new thread's stack takes: the C library's default, which follows the stack
// limit (8 MiB where that is 8 MiB).
std::size_t threadStackBytes();

// Under a limit on the address space, every thread allocates from one memory arena: the C
// library's allocator otherwise gives new threads arenas of their own, each holding 64 MiB of
// address space that a list could have. Called before any thread starts.
void shareOneMemoryArenaUnderALimit();
