#pragma once

#include <QString>

// A command's standard output and standard error.
enum class StandardStream { Output, Error };

// Whether the stream goes to a terminal, or on Windows to a console, which a person reads.
bool isTerminal(StandardStream stream);

// Writes the text whole: to a Windows console as its characters, whatever the console's code page
// (a console shows only the characters of its code page from bytes); anywhere else as UTF-8.
// Returns whether all of it was written.
bool writeText(StandardStream stream, const QString &text);
