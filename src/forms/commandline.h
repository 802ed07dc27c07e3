#pragma once

#include <optional>

// `glosk --help` and `glosk --version` answer on standard output, as GNU programs do, in the user's
// language: what Glosk is and where it looks for its list, or its version. Gives the exit status
// when one of them was asked for; nothing otherwise, and the program runs as ever: other arguments
// are ignored.
std::optional<int> answerCommandLine(int &argc, char **argv);

// Whether the start asks Glosk to look up the text last selected in any program
// (`glosk --look-up-selection`), the command that a desktop's shortcut key runs.
bool asksToLookUpTheSelection(int argc, char **argv);
