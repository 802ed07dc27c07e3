#pragma once

#include "core/datafilereader.h"

#include <functional>
#include <memory>

class TFormMain;

// The executable's data file, read as the program reads it.
std::unique_ptr<ListReader> dataFileReader(const QString &executablePath);

// The program: makes the application and the main window (which makes its dialog when first
// needed), and runs until the main window is closed. `beforeShow`, when given, is called with the
// main window just before it shows (the benchmarks watch it).
int runGlosk(int &argc, char **argv, const std::function<void(TFormMain &)> &beforeShow = {});
