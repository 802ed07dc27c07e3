#pragma once

#include "core/datafilereading.h"

#include <functional>
#include <memory>

class TFormMain;

// How the program reads the data file of the executable: found beside it or else in the user's
// or the system's data folders, at most as many lines as the grid holds.
DataFileReading::Settings dataFileReadingSettings(const QString &executablePath);

// Starts reading the executable's data file, all of it, as the program does.
std::unique_ptr<DataFileReading> startReadingDataFile(const QString &executablePath);

// The program: starts reading the data file, makes the application and the main window (which
// makes its dialog when first needed), and runs until the main window is closed. `beforeShow`,
// when given, is called with the main window just before it shows (the start-up benchmark
// watches it).
int runGlosk(int &argc, char **argv, const std::function<void(TFormMain &)> &beforeShow = {});
