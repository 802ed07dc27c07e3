#include "widgets/stringgrid.h"

#include "system/memory.h"

#include <QAbstractTableModel>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>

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
        emit dataChanged(index(0, 0), index(rowCount - 1, ColumnCount - 1), {Qt::DisplayRole});
        return;
    }
    beginResetModel();
    m_cells = std::move(cells);
    m_rowCount = rowCount;
    endResetModel();
}

// The selection keeps the highlight colours while another control has the focus.
static QPalette withActiveHighlight(QPalette palette)
{
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setBrush(QPalette::Inactive, role, palette.brush(QPalette::Active, role));
    return palette;
}

StringGrid::StringGrid(QWidget *parent)
    : QTableView(parent), m_focusPolicy(focusPolicy()), m_model(new StringGridModel(this))
{
    setModel(m_model);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setVerticalScrollMode(ScrollPerItem);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setPalette(withActiveHighlight(palette()));
    setCurrentIndex(m_model->index(0, 0));

    auto *copy = new QAction(tr("Copy"), this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &StringGrid::copySelectedRow);
    addAction(copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    verticalScrollBar()->installEventFilter(this);
    horizontalScrollBar()->installEventFilter(this);
}

int StringGrid::rowCount() const
{
    return m_model->rowCount();
}

void StringGrid::setRowHeight(int height)
{
    verticalHeader()->setMinimumSectionSize(height);
    verticalHeader()->setDefaultSectionSize(height);
}

QString StringGrid::cell(int column, int row) const
{
    return m_model->cell(column, row);
}

const CellTable &StringGrid::cells() const
{
    return m_model->cells();
}

void StringGrid::setCells(CellTable cells)
{
    const int rowCount = int(cells.count());
    showCells(std::move(cells), rowCount);
}

void StringGrid::expectRows(int count)
{
    if (showCells(cells(), std::min(count, RowsShownAtOnce)))
        setAddingRows(true);
}

void StringGrid::setCellsInSteps(CellTable cells)
{
    m_rowsToAdd = int(std::max<qsizetype>(cells.count(), 1));
    if (!showCells(std::move(cells), std::min(m_rowsToAdd, RowsShownAtOnce)))
        return;
    if (rowCount() < m_rowsToAdd)
        setAddingRows(true);
    QTimer::singleShot(0, this, &StringGrid::addRows);
}

void StringGrid::addRows()
{
    if (m_rowsToAdd == 0)
        return;
    const int rows = std::min(m_rowsToAdd, rowCount() + RowsAddedAtOnce);
    if (!takeRoomFor(rows))
        return;
    m_model->setRowCount(rows);
    if (rowCount() < m_rowsToAdd) {
        QTimer::singleShot(0, this, &StringGrid::addRows);
        return;
    }
    stopAddingRows();
    emit allRowsShown();
}

void StringGrid::stopAddingRows()
{
    m_rowsToAdd = 0;
    setAddingRows(false);
}

// While rows are added a step at a time, or wait for their cells, the grid is not painted, and
// scrolls by pixels: a paint, or the layout that keeps the top row whole, after each step would
// have the view go over the positions of all rows again, and the rows' painting would take the
// processor from the making of their cells.
void StringGrid::setAddingRows(bool adding)
{
    viewport()->setUpdatesEnabled(!adding);
    setVerticalScrollMode(adding ? ScrollPerPixel : ScrollPerItem);
}

void StringGrid::clear()
{
    stopAddingRows();
    showCells({}, StringGridModel::NewRowCount);
}

// The view's header keeps 8 bytes a row for the rows' heights (Qt 6.4's section items; 8 to 16 a
// row, measured with the process's address space limited), and Qt does not check that it gets
// them. So before the view takes more rows, twice the most measured is asked of the system, with
// the room kept for Qt's threads beside it, and freed at once; the pointer is volatile so that the
// compiler does not leave out an allocation that is freed unused. Asking for less lets in a list
// for which Qt's own threads then cannot start, and its painting hangs.
static constexpr size_t ViewBytesPerRow = 32;

static bool viewHasRoomFor(int rows)
{
    const size_t bytes = size_t(rows) * ViewBytesPerRow;
    if (!addressSpaceHasRoomFor(bytes))
        return false;
    void *volatile room = std::malloc(bytes);
    const bool had = room != nullptr;
    std::free(room);
    return had;
}

// Rows beyond those shown go to the view only when it has room for them (see viewHasRoomFor()).
bool StringGrid::takeRoomFor(int rows)
{
    if (rows <= rowCount() || viewHasRoomFor(rows))
        return true;
    stopAddingRows();
    emit rowsRefused();
    return false;
}

// Row 0 is selected, as in a new grid. Returns whether the rows are shown.
bool StringGrid::showCells(CellTable cells, int rowCount)
{
    if (!takeRoomFor(rowCount))
        return false;
    m_model->setCells(std::move(cells), rowCount);
    setCurrentIndex(m_model->index(0, 0));
    return true;
}

int StringGrid::selectedRow() const
{
    return currentIndex().row();
}

void StringGrid::setSelectedRow(int row)
{
    if (row == selectedRow() || row < 0 || row >= rowCount())
        return;
    const QModelIndex index = m_model->index(row, 0);
    setCurrentIndex(index);
    scrollTo(index, EnsureVisible);
}

// One row is always selected: a click beside the rows, or with Ctrl on the selected row, leaves
// the selection as it is.
QItemSelectionModel::SelectionFlags StringGrid::selectionCommand(const QModelIndex &index,
                                                                 const QEvent *) const
{
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}

// Scrolled to the end, the view shows the last row at its bottom edge and part of a row above the
// top row.
int StringGrid::topRow() const
{
    const int firstShown = std::max(rowAt(0), 0);
    const bool cutOff = rowViewportPosition(firstShown) < 0 && firstShown + 1 < rowCount();
    return cutOff ? firstShown + 1 : firstShown;
}

int StringGrid::visibleRowCount() const
{
    const int fitting = viewport()->height() / verticalHeader()->defaultSectionSize();
    return std::min(fitting, rowCount() - topRow());
}

// The table view (Qt 6.4) tells a screen reader that the new current cell has the focus even when
// the grid has not; only its selection, which it tells of anyway, has moved then.
void StringGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (hasFocus())
        QTableView::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

bool StringGrid::isFullyInView(int row, int viewportHeight) const
{
    const int top = rowViewportPosition(row);
    return row >= 0 && top >= 0 && top + rowHeight(row) <= viewportHeight;
}

// The viewport has its new size by now; the view's scroll bars take theirs in the base's handler,
// so the row is scrolled to after it.
void StringGrid::resizeEvent(QResizeEvent *event)
{
    const int heightChange = event->size().height() - event->oldSize().height();
    const bool selectedWasInView
            = event->oldSize().isValid()
              && isFullyInView(selectedRow(), viewport()->height() - heightChange);
    QTableView::resizeEvent(event);
    if (selectedWasInView)
        scrollTo(currentIndex(), EnsureVisible);
}

// Qt (6.4) tells a screen reader that the grid has the focus only once this has returned: the
// current cell's focus is told after that.
void StringGrid::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(this, &StringGrid::tellTheFocusCell, Qt::QueuedConnection);
}

void StringGrid::tellTheFocusCell()
{
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(this);
    if (!hasFocus() || !currentIndex().isValid() || !table || !table->tableInterface())
        return;
    QAccessibleEvent focus(table->tableInterface()->cellAt(currentIndex().row(), 0),
                           QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

// Shift+F10 opens the context menu at the selected row, as the Menu key does; Ctrl+F1 shows the
// whole text of its cut cells, as resting the mouse on them does.
void StringGrid::keyPressEvent(QKeyEvent *event)
{
    const QKeyCombination key = event->keyCombination();
    if (key == QKeyCombination(Qt::ShiftModifier, Qt::Key_F10))
        openContextMenuAtTheSelectedRow();
    else if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_F1))
        showCutTextOfTheSelectedRow();
    else
        QTableView::keyPressEvent(event);
}

void StringGrid::openContextMenuAtTheSelectedRow()
{
    const QPoint place = viewport()->mapTo(this, visualRect(currentIndex()).center());
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, place, mapToGlobal(place));
    QCoreApplication::sendEvent(this, &menu);
}

// The meaning, or else the acronym, when it is cut.
void StringGrid::showCutTextOfTheSelectedRow()
{
    for (const int column : {1, 0}) {
        const QModelIndex cell = m_model->index(selectedRow(), column);
        if (isCut(cell)) {
            const QRect place = visualRect(cell);
            showCutCellText({place.left(), place.center().y()});
            return;
        }
    }
}

void StringGrid::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy) {
        m_focusPolicy = focusPolicy();
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::BusyCursor);
    } else {
        setFocusPolicy(m_focusPolicy);
        unsetCursor();
    }
}

static bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// Input that a busy grid takes is taken by nothing: it goes to no widget below or behind it.
static bool swallowedWhileBusy(bool busy, QEvent *event)
{
    if (!busy || !isInput(event->type()))
        return false;
    event->accept();
    return true;
}

bool StringGrid::event(QEvent *event)
{
    return swallowedWhileBusy(m_busy, event) || QTableView::event(event);
}

// The scroll bars.
bool StringGrid::eventFilter(QObject *watched, QEvent *event)
{
    return swallowedWhileBusy(m_busy, event) || QTableView::eventFilter(watched, event);
}

void StringGrid::copySelectedRow() const
{
    const int row = selectedRow();
    QGuiApplication::clipboard()->setText(cell(0, row) + u'\t' + cell(1, row));
}

bool StringGrid::isCut(const QModelIndex &index) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    return itemDelegateForIndex(index)->sizeHint(option, index).width() > option.rect.width();
}

bool StringGrid::viewportEvent(QEvent *event)
{
    if (swallowedWhileBusy(m_busy, event))
        return true;
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    showCutCellText(static_cast<const QHelpEvent &>(*event).pos());
    return true;
}

// A tip's lines are at most this many of the font's average characters wide.
static constexpr int TipLineCharacters = 60;

// A cell's whole text as a tip in the grid's font, its blanks kept, wrapped to lines of a readable
// width: rich text in a table of that width, as Qt would otherwise shape a long tip's text to a
// narrow block of its own choosing, in its own font.
static QString wrappedTip(const QString &text, const QFont &font)
{
    const QFontMetrics metrics(font);
    const int width = std::min(metrics.horizontalAdvance(text),
                               TipLineCharacters * metrics.averageCharWidth());
    const QString size = font.pointSizeF() > 0
                                 ? QString::number(font.pointSizeF()) + QStringLiteral("pt")
                                 : QString::number(font.pixelSize()) + QStringLiteral("px");
    return QStringLiteral("<table width=\"%1\" cellspacing=\"0\" cellpadding=\"0\"><tr><td "
                          "style=\"font-family:'%2'; font-size:%3; white-space:pre-wrap\">%4"
                          "</td></tr></table>")
            .arg(QString::number(width), font.family().toHtmlEscaped(), size, text.toHtmlEscaped());
}

// At a place in the viewport: Qt shows the tip just below and right of it, moved as far as it
// takes to show it whole on the screen.
void StringGrid::showCutCellText(QPoint place)
{
    const QModelIndex index = indexAt(place);
    if (index.isValid() && isCut(index))
        QToolTip::showText(viewport()->mapToGlobal(place),
                           wrappedTip(index.data().toString(), font()), viewport(),
                           visualRect(index));
    else
        QToolTip::hideText();
}

#include "stringgrid.moc"
