#pragma once

#include "core/datafilereader.h"

#include <memory>

// The executable's data file, read as the program reads it.
std::unique_ptr<ListReader> dataFileReader(const QString &executablePath);

// The program: makes the application and the main window (which makes its dialog when first
// needed), and runs until the main window is closed.
int runGlosk(int &argc, char **argv);
