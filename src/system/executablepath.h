#pragma once

#include <QString>

// The path of the running program's executable, as QCoreApplication::applicationFilePath() gives
// it, but known before the application object exists. `argv0` is the program's first argument,
// for systems that give the path no other way.
QString executableFilePath(const char *argv0);
