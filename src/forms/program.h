#pragma once

#include "core/reading/listreader.h"

#include <memory>

// The executable's data file, read as the program reads it.
std::unique_ptr<ListReader> dataFileReader(const QString &executablePath);

// The program: starts loading its data file, makes the application and the main window (which
// makes its dialog when first needed), runs until the main window is closed, and then ends the
// process.
int runGlosk(int &argc, char **argv);
