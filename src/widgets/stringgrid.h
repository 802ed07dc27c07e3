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
    // The first row from `from` up to `to`, not included, whose acronym begins with the key (see
    // CellTable::findAcronym()), or -1. Rows beyond the cells are empty and begin with no key.
    int findAcronym(QByteArrayView key, int from, int to) const;
    // Takes the cells and shows all of their rows, or only the first `rowCount`; more are shown
    // with showRows().
    void setCells(CellTable cells);
    void setCells(CellTable cells, int rowCount);
    void showRows(int rowCount);
    // While rows are added a step at a time, the grid is not painted, and scrolls by pixels: a
    // paint, or the layout that keeps the top row whole, after each step would have the view go
    // over the positions of all rows again.
    void setAddingRows(bool adding);
    // Empties the cells and shows 5 empty rows, as a new grid does.
    void clear();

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

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A grid without the focus tells a screen reader of the selection, not of a new focus.
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    // A grid that takes the focus tells a screen reader of its current cell too.
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // A cell too narrow for its text ends it in "…" and shows the whole text as a tooltip.
    bool viewportEvent(QEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;

private:
    bool isCut(const QModelIndex &index) const;
    void tellTheFocusCell();
    void openContextMenuAtTheSelectedRow();
    void showCutTextOfTheSelectedRow();
    void showCutCellText(QPoint place);

    // Set before the model, whose making tells the grid of a new child.
    bool m_busy = false;
    Qt::FocusPolicy m_focusPolicy;
    StringGridModel *m_model;
};
