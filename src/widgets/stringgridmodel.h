#pragma once

#include "core/celltable.h"

#include <QAbstractTableModel>

// The rows and cells of a string grid of two columns, acronym and meaning: a row for each row of
// its cell table, and at least one; the rows of an empty table read empty.
class StringGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int ColumnCount = 2;
    static constexpr int NewRowCount = 5;
    // The view keeps notes of each row as it is added, a few milliseconds for each 100,000 rows.
    // Rows are added at most this many at a time, so that the event loop, and a close above all,
    // is not kept waiting long by a very long list.
    static constexpr int RowsAddedAtOnce = 500'000;

    explicit StringGridModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // The columns' names, for screen readers; the grid shows no header.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QString cell(int column, int row) const;
    const CellTable &cells() const { return m_cells; }
    // Takes the rows of the table, at least one: up to RowsAddedAtOnce at once, the rest in steps
    // of as many from the event loop.
    void setCells(CellTable cells);
    // Back to the rows of a new model: 5 empty ones.
    void clear();
    // Whether rows of the table are still to be added.
    bool isAddingRows() const { return m_rowCount < m_rowsToAdd; }
    // No more rows are added: the rows added so far are all there are.
    void stopAddingRows() { m_rowsToAdd = m_rowCount; }

signals:
    // The last rows of the table are added.
    void allRowsAdded();

private:
    void addRows();
    void setRowCount(int count);

    CellTable m_cells;
    int m_rowCount = NewRowCount;
    int m_rowsToAdd = NewRowCount;
};
