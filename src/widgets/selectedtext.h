#pragma once

#include <QString>

// What the user last selected in any program: the primary selection, where the system keeps one
// (X11, and Wayland's compositors that offer it), which needs no copy; else what the clipboard
// holds. Empty when neither holds text. An owner of the selection that does not answer is waited
// for as long as Qt waits for one (five seconds), and then there is none.
QString selectedText();
