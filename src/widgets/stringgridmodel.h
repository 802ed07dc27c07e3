#pragma once

#include "core/celltable.h"

#include <QAbstractTableModel>

// The rows and cells of a string grid of two columns, acronym and meaning. The grid has at least
// one row; a cell that the cell table does not hold reads empty.
class StringGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int ColumnCount = 2;

    explicit StringGridModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // The columns' names, for screen readers; the grid shows no header.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void setRowCount(int count);
    QString cell(int column, int row) const;
    const CellTable &cells() const { return m_cells; }
    void setCells(CellTable cells);

private:
    CellTable m_cells;
    int m_rowCount = 5;
};
