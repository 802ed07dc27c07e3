/*
 * Answers a view's questions about a two-column table from a cell table and a separate count of
 * the rows shown, so the count may be larger or smaller than the table. cell() bridges the two by
 * reading rows past the table's end as empty. Both setters keep the count at one or more, and
 * change it only between the begin and end calls that Qt's models owe their views.
 */
#include "widgets/stringgridmodel.h"

#include <algorithm>

StringGridModel::StringGridModel(QObject *parent) : QAbstractTableModel(parent) { }

int StringGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

int StringGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant StringGridModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return cell(index.column(), index.row());
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == 0 ? tr("Acronym") : tr("Meaning");
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// Rows are added or taken at the end.
void StringGridModel::setRowCount(int count)
{
    count = std::max(count, 1);
    // From 5 rows to 8, rows 5 to 7 are inserted; from 8 to 5, rows 5 to 7 are removed. Qt's
    // ranges include their last row, hence the - 1. An equal count signals nothing.
    if (count > m_rowCount) {
        beginInsertRows({}, m_rowCount, count - 1);
        m_rowCount = count;
        endInsertRows();
    } else if (count < m_rowCount) {
        beginRemoveRows({}, count, m_rowCount - 1);
        m_rowCount = count;
        endRemoveRows();
    }
}

QString StringGridModel::cell(int column, int row) const
{
    if (row >= m_cells.count())
        return {};
    return column == 0 ? m_cells.acronym(row) : m_cells.meaning(row);
}

// A reset: the views take the rows anew, which costs them half as much a row as rows added. Rows
// that stay only have their cells painted anew.
void StringGridModel::setCells(CellTable cells, int rowCount)
{
    rowCount = std::max(rowCount, 1);
    if (rowCount == m_rowCount) {
        m_cells = std::move(cells);
        // Sent once the new cells are in place, as a view may read them again at once.
        emit dataChanged(index(0, 0), index(rowCount - 1, ColumnCount - 1), {Qt::DisplayRole});
        return;
    }
    beginResetModel();
    m_cells = std::move(cells);
    m_rowCount = rowCount;
    endResetModel();
}
