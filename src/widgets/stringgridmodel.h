#pragma once

#include "core/celltable.h"

#include <QAbstractTableModel>

// The rows and cells of a string grid of two columns, acronym and meaning: the rows shown of its
// cell table, at least one; rows beyond the table read empty.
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
    // Takes the cells, and shows `rowCount` rows of them, at least one: the model is reset, unless
    // it shows that many rows already, when only their cells change.
    void setCells(CellTable cells, int rowCount);
    // Shows more rows of the cells, or fewer; at least one.
    void setRowCount(int count);

private:
    CellTable m_cells;
    int m_rowCount = NewRowCount;
};
