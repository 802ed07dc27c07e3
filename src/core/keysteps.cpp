/*
 * Turns a key into a step of the selection, and the step into a signed row distance held within
 * the list.
 */
#include "core/keysteps.h"

#include <QtCore/qnamespace.h>

#include <algorithm>

std::optional<RowStep> rowStepFor(int key)
{
    switch (key) {
    case Qt::Key_Up:
        return RowStep::Up;
    case Qt::Key_Down:
        return RowStep::Down;
    case Qt::Key_PageUp:
        return RowStep::PageUp;
    case Qt::Key_PageDown:
        return RowStep::PageDown;
    default:
        return std::nullopt;
    }
}

static int rowsMoved(RowStep step, int visibleRowCount)
{
    const int page = visibleRowCount - 1;
    switch (step) {
    case RowStep::Up:
        return -1;
    case RowStep::Down:
        return 1;
    case RowStep::PageUp:
        return -page;
    case RowStep::PageDown:
        return page;
    }
    return 0;
}

int steppedRow(RowStep step, int selectedRow, int rowCount, int visibleRowCount)
{
    const int row = selectedRow + rowsMoved(step, visibleRowCount);
    // The inner max keeps clamp's bounds in order when there are no rows. With 5 rows, 4 of them
    // visible, Page Down from row 3 reaches 6 and is held to 4.
    return std::clamp(row, 0, std::max(rowCount - 1, 0));
}

bool keptFromSearchBox(RowStep step)
{
    return step == RowStep::Up || step == RowStep::Down;
}
