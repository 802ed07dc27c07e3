#pragma once

#include <atomic>

// The read of a list looks at one stop flag throughout: once it is true, each step gives up soon,
// and what the read gives back is not used.
using StopFlag = std::atomic<bool>;

// For a read that nothing stops.
inline const StopFlag NeverStop{false};
