#pragma once

#include "core/listreader.h"

#include <QString>

#include <functional>
#include <memory>

class StringGrid;

// The program's reader of a data file, for the file given.
std::unique_ptr<ListReader> readerOf(const QString &dataFile);

// Runs a reader's steps at once, on the calling thread, so that a measurement sees all of them.
void readHere(std::function<void()> steps);

// Loads all rows of the reader into the grid as the program does, reading on this thread; returns
// once they are in.
void loadAllRows(StringGrid &grid, std::unique_ptr<ListReader> reader);
