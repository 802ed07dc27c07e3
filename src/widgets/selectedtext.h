#pragma once

#include <QString>

#include <functional>

class QWidget;

using SelectionTaker = std::function<void(const QString &selected)>;

// Shows the window with `show` (a start's first show, or a bringForward() for the user's action)
// and hands `take` what the user last selected in any program; empty when nothing holds text.
//
// On X11 that is the primary selection, which needs no copy, else what the clipboard holds, read
// at once; an owner of the selection that does not answer is waited for as long as Qt waits for
// one (five seconds), and then there is none. On Wayland the same, but a compositor offers them
// only to the window with the keyboard focus: they are read once the window has it, or after half
// a minute without it. On Windows, which keeps no primary selection, the window that had the focus
// copies its selection before the window shows, and the clipboard is given back as it was; where
// nothing is copied, what the clipboard holds (see copiedselection.h).
void showWithTheSelection(QWidget *window, const std::function<void()> &show, SelectionTaker take);
