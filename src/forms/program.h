#pragma once

#include "core/datafilereader.h"

#include <functional>
#include <memory>

class TFormMain;

// How the program reads the data file of the executable: found beside it or else in the user's
// or the system's data folders, at most as many lines as the grid holds.
DataFileReader::Settings dataFileReaderSettings(const QString &executablePath);

// The executable's data file, read as the program reads it.
std::unique_ptr<ListReader> dataFileReader(const QString &executablePath);

// The program: makes the application and the main window (which makes its dialog when first
// needed), and runs until the main window is closed. `beforeShow`, when given, is called with the
// main window just before it shows (the benchmarks watch it).
int runGlosk(int &argc, char **argv, const std::function<void(TFormMain &)> &beforeShow = {});
