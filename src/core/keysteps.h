#pragma once

#include <optional>

// The keys of the search box that move the grid's selection.
enum class RowStep { Up, Down, PageUp, PageDown };

// The step a key (a Qt::Key) takes, if it takes one.
std::optional<RowStep> rowStepFor(int key);

// The row a step selects: a row up or down, or a page, which is one row less than the rows fully
// visible, so that the row last visible before a Page Down stays visible after it. The result
// stays within rows 0 to `rowCount` - 1.
int steppedRow(RowStep step, int selectedRow, int rowCount, int visibleRowCount);

// Up and Down are kept from the search box; Page Up and Page Down go on to it, where a one-line
// box does nothing with them.
bool keptFromSearchBox(RowStep step);
