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

    explicit StringGridModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // The columns' names, for screen readers; the grid shows no header.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QString cell(int column, int row) const;
    const CellTable &cells() const { return m_cells; }
    // Takes the rows of the table, at least one.
    void setCells(CellTable cells);
    // Back to the rows of a new model: 5 empty ones.
    void clear();

private:
    void setRowCount(int count);

    CellTable m_cells;
    int m_rowCount = NewRowCount;
};
