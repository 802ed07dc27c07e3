#pragma once

class QWidget;

// Places a window, at its present size, in the middle of its screen's free area.
void centreOnScreen(QWidget *window);
