#pragma once

#include <QByteArray>
#include <QString>

// The data file the form under test reads: the test executable's own, beside it.
QString testDataFilePath();

// Writes the test's data file, last written on 14 March 2000.
void writeTestDataFile(const QByteArray &bytes);

void removeTestDataFile();

// Takes from this process the right to read any file whatever its modes, which a process run as
// root has; returns whether the process is now held to file modes.
bool holdToFileModes();
