#pragma once

// How long a test waits for what it needs before it gives up. It guards against a hang only, so
// it is long enough that a slow or busy machine never meets it; timing is for the benchmarks.
inline constexpr int HangGuardMilliseconds = 5 * 60 * 1000;
