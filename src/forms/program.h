#pragma once

#include <functional>

class TFormMain;

// The program: starts reading the data file, makes the application, the main window and the
// dialog, and runs until the main window is closed. `beforeShow`, when given, is called with the
// main window just before it shows (the start-up benchmark watches it).
int runGlosk(int &argc, char **argv, const std::function<void(TFormMain &)> &beforeShow = {});
