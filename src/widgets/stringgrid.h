#pragma once

#include "core/celltable.h"

#include <QTableView>

class StringGridModel;

// A grid of strings in two columns, one row per acronym, with fixed row heights and column
// widths, and whole rows selected. Rows are counted from 0. A cell's text stays on one line.
class StringGrid : public QTableView
{
    Q_OBJECT

public:
    explicit StringGrid(QWidget *parent = nullptr);

    // The rows shown, at least one. A new grid has 5 empty rows.
    int rowCount() const;
    // Every row is this high.
    void setRowHeight(int height);

    QString cell(int column, int row) const;
    const CellTable &cells() const;
    // Takes the cells and shows all of their rows, row 0 selected.
    void setCells(CellTable cells);
    // Takes as many rows as setCellsInSteps() will show at once of a list of `count` rows, their
    // cells those the grid has, and empty beyond them, so that the view takes the rows while the
    // list's cells are still being made. The grid shows what it showed until the cells come.
    void expectRows(int count);
    // Takes the cells and shows their first RowsShownAtOnce rows, row 0 selected, then the others a
    // step of RowsAddedAtOnce at a time from the event loop, so that a key or a close never waits
    // long for a very long list; allRowsShown() from the event loop once the last step is in. The
    // first step resets the view, which costs it less than half as much a row as rows added (each
    // step goes over the positions of all rows shown), so it takes most lists whole.
    void setCellsInSteps(CellTable cells);
    // Whether rows are still to be added by setCellsInSteps().
    bool isAddingRows() const { return m_rowsToAdd > 0; }
    // Empties the cells and shows 5 empty rows, row 0 selected, as a new grid does.
    void clear();

    static constexpr int RowsShownAtOnce = 6'000'000;
    static constexpr int RowsAddedAtOnce = 2'000'000;

    // Selecting another row scrolls only as far as needed to show it fully: a row below the view
    // becomes its last fully visible row, a row above it the top row.
    int selectedRow() const;
    void setSelectedRow(int row);

    // The first fully visible row, and the number of rows fully visible from it down.
    int topRow() const;
    int visibleRowCount() const;

    // A busy grid shows the busy pointer and takes no focus and no input: no click, wheel, key,
    // scroll bar or context menu acts on it. It shows its rows as always.
    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }

    // Puts the selected row on the clipboard: the acronym, a tab, the meaning. Copy (Ctrl+C) and
    // the grid's context menu do this.
    void copySelectedRow() const;

signals:
    void allRowsShown();
    // Rows could not be shown: the view would not have had the memory it keeps for them. The grid
    // shows what it showed, and adds no more rows.
    void rowsRefused();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A grid without the focus tells a screen reader of the selection, not of a new focus.
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    // A grid that takes the focus tells a screen reader of its current cell too.
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // A selected row that was fully in view before the grid's height changed stays in view.
    void resizeEvent(QResizeEvent *event) override;
    // A cell too narrow for its text ends it in "…" and shows the whole text as a tooltip.
    bool viewportEvent(QEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;

private:
    bool showCells(CellTable cells, int rowCount);
    void addRows();
    bool takeRoomFor(int rows);
    void stopAddingRows();
    void setAddingRows(bool adding);
    bool isCut(const QModelIndex &index) const;
    bool isFullyInView(int row, int viewportHeight) const;
    void tellTheFocusCell();
    void openContextMenuAtTheSelectedRow();
    void showCutTextOfTheSelectedRow();
    void showCutCellText(QPoint place);

    // Set before the model, whose making tells the grid of a new child.
    bool m_busy = false;
    Qt::FocusPolicy m_focusPolicy;
    StringGridModel *m_model;
    // The rows to show once the steps are in; 0 when no rows are added.
    int m_rowsToAdd = 0;
};
