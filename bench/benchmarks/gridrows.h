#pragma once

#include "core/reading/listreader.h"

#include <QString>

#include <memory>

class AcronymFinder;

// The program's reader of a data file, for the file given.
std::unique_ptr<ListReader> readerOf(const QString &dataFile);

// Loads all rows of the data file into the search box's grid as the program does, from a loading
// of its own that starts as the window shows; returns once the rows are in.
void loadAllRows(AcronymFinder &lookup, const QString &dataFile);
