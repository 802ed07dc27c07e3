#pragma once

#include "widgets/selectedtext.h"

// On Windows, which keeps no primary selection: what the window that has the focus copies when
// it is sent Ctrl+C, as the user would copy it, with the clipboard given back as it was. The keys
// the user may still hold (the shortcut's Ctrl, Alt, Shift) are waited for to come up first, for
// at most a second, since Ctrl+C with Alt held is another key. Empty where nothing was copied
// within half a second: the window is Glosk's own, none has the focus, the keys stay down, or the
// window copies no text on Ctrl+C. Hands the text to `copied`, on the window's thread; nothing
// once the window has gone.
void copySelection(QWidget *window, SelectionTaker copied);
