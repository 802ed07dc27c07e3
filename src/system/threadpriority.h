#pragma once

// Lowers the calling thread's priority below that of the program's other threads, so that work in
// the background gives way to the windows while both want the processor.
void lowerThisThreadsPriority();
