#pragma once

// The priority of the threads that read the list: below that of the program's other threads, so
// that the window has the processor whenever both want it. While the window is made they run at
// idle priority, on what the window leaves of the processors; once it shows, just below normal.
enum class ReadingPriority { Idle, BelowNormal };

// The priority that reading threads take from now on; BelowNormal until set.
void setReadingPriority(ReadingPriority priority);

// The calling thread takes the reading priority set last. Reading threads take it as they start,
// and again as each part of their work starts, so that a change reaches them within a part.
void takeReadingPriority();
