#pragma once

#include "core/datafilereader.h"

#include <memory>

// The executable's data file, read as the program reads it.
std::unique_ptr<ListReader> dataFileReader(const QString &executablePath);

// The program: starts reading its data file, makes the application and the main window (which
// makes its dialog when first needed), runs until the main window is closed, and then ends the
// process.
int runGlosk(int &argc, char **argv);
