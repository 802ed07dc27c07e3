#include "widgets/acronymfinder.h"

#include "core/acronymsearch.h"
#include "core/gridlimits.h"
#include "core/search.h"
#include "core/searchorder.h"
#include "widgets/announcer.h"
#include "widgets/capitalsinput.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

static constexpr int Panel2Height = 31;
static constexpr int Edit1Height = 21;
static constexpr int AcronymColumnWidth = 89;
static constexpr int MeaningColumnWidth = 419;

AcronymFinder::AcronymFinder(QWidget *parent)
    : QWidget(parent), Panel2(new QFrame(this)), Edit1(new QLineEdit(Panel2)),
      SG(new StringGrid(this)), m_announcer(new Announcer(this))
{
    setUpParts();
    new CapitalsInput(Edit1);
    Edit1->installEventFilter(this);
    SG->installEventFilter(this);
    SG->setBusy(true);
    connect(SG, &StringGrid::allRowsShown, this, &AcronymFinder::rowsShown);
    addFindShortcut();
}

// The box, 21 high, fills the width of its panel, 31 high; the grid takes the rest. Neither has a
// frame of the panel's own around it.
void AcronymFinder::setUpParts()
{
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(Panel2Height);
    auto *panelLayout = new QHBoxLayout(Panel2);
    panelLayout->setContentsMargins(0, 4, 0, 6);
    panelLayout->addWidget(Edit1);

    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFixedHeight(Edit1Height);
    Edit1->setToolTip(tr("Find acronym"));
    Edit1->setStatusTip(tr("Enter acronym and press ENTER"));
    Edit1->setAccessibleName(tr("Find acronym"));

    SG->setObjectName(QStringLiteral("SG"));
    SG->setAccessibleName(tr("Acronyms"));
    SG->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SG->setTabKeyNavigation(false);
    SG->setShowGrid(false);
    SG->horizontalHeader()->setVisible(false);
    SG->horizontalHeader()->setStretchLastSection(false);
    SG->verticalHeader()->setVisible(false);
    SG->setColumnWidth(0, AcronymColumnWidth);
    SG->setColumnWidth(1, MeaningColumnWidth);
    SG->setRowHeight(GridRowHeight);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel2);
    layout->addWidget(SG);
}

// Ctrl+F and Ctrl+L anywhere in the window.
void AcronymFinder::addFindShortcut()
{
    auto *find = new QAction(this);
    find->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F), QKeySequence(Qt::CTRL | Qt::Key_L)});
    find->setShortcutContext(Qt::WindowShortcut);
    connect(find, &QAction::triggered, this, &AcronymFinder::focusSearchBox);
    addAction(find);
}

void AcronymFinder::FillGrid(const CellTable &rows, bool areAll)
{
    if (areAll) {
        m_allListsRead = true;
        SG->setCellsInSteps(rows);
    } else {
        SG->setCells(rows);
    }
}

void AcronymFinder::showListRows(const CellTable &rows)
{
    SG->setCellsInSteps(rows);
}

void AcronymFinder::allListsRead()
{
    m_allListsRead = true;
    if (!SG->isAddingRows())
        endLoading();
}

void AcronymFinder::rowsShown()
{
    if (m_allListsRead)
        endLoading();
}

void AcronymFinder::expectRows(qsizetype count)
{
    SG->expectRows(int(std::min<qsizetype>(count, GridLineLimit)));
}

// The grid is busy for as long as the rows load.
void AcronymFinder::endLoading()
{
    if (!SG->isBusy())
        return;
    SG->setBusy(false);
    for (const auto &key : std::exchange(m_waitingKeys, {}))
        key();
    emit rowsIn();
}

void AcronymFinder::whenRowsIn(std::function<void()> command)
{
    if (SG->isBusy())
        m_waitingKeys.push_back(std::move(command));
    else
        command();
}

void AcronymFinder::focusSearchBox()
{
    Edit1->setFocus(Qt::ShortcutFocusReason);
    Edit1->selectAll();
}

static bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A character typed, not a command key.
static bool isTyping(const QKeyEvent &key)
{
    const auto commandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QString text = key.text();
    return !text.isEmpty()
           && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); })
           && !(key.modifiers() & commandModifiers);
}

bool AcronymFinder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto &key = static_cast<const QKeyEvent &>(*event);
    if (watched == Edit1) {
        if (Edit1KeyDown(key.key()))
            return true;
        Edit1KeyPress(key);
    } else if (watched == SG && isTyping(key)) {
        focusSearchBox();
        QCoreApplication::sendEvent(Edit1, event);
        return true;
    } else if (watched == SG && key.key() == Qt::Key_Escape) {
        focusSearchBox();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Moves the selection by a row or a page, within the grid; returns whether the key is kept from
// the box.
bool AcronymFinder::Edit1KeyDown(int key)
{
    const std::optional<RowStep> step = rowStepFor(key);
    if (!step)
        return false;
    whenRowsIn([this, step = *step] { stepSelectedRow(step); });
    return keptFromSearchBox(*step);
}

// Enter searches with the text the box holds when it is pressed.
void AcronymFinder::Edit1KeyPress(const QKeyEvent &key)
{
    if (isEnter(key.key()) && !Edit1->text().isEmpty())
        whenRowsIn([this, searchText = Edit1->text()] { FindNext(searchText); });
}

void AcronymFinder::stepSelectedRow(RowStep step)
{
    selectRowFromTheSearchBox(
            steppedRow(step, SG->selectedRow(), SG->rowCount(), SG->visibleRowCount()));
}

void AcronymFinder::FindNext(const QString &searchText)
{
    const AcronymSearch search(SG->cells(), searchText);
    const auto findIn = [&](int from, int to) { return search.findRow(from, to); };
    if (const std::optional<int> row = findNextRow(SG->selectedRow(), SG->rowCount(), findIn))
        selectRowFromTheSearchBox(*row);
}

// The text goes into the box at once, as typing does while the rows load; the row is selected
// once they are in.
void AcronymFinder::showChosenRow(const ChosenRow &chosen)
{
    putInTheSearchBox(chosen.acronym);
    whenRowsIn([this, chosen] {
        if (const std::optional<qsizetype> row = rowToShow(SG->cells(), chosen))
            selectRowFromTheSearchBox(int(*row));
    });
}

void AcronymFinder::searchFromTheTop(const QString &text)
{
    putInTheSearchBox(text);
    whenRowsIn([this, searchText = Edit1->text()] {
        const qsizetype row = AcronymSearch(SG->cells(), searchText).findRow(0, SG->rowCount());
        if (row >= 0)
            selectRowFromTheSearchBox(int(row));
    });
}

void AcronymFinder::lookUpSelection(const QString &selected)
{
    const QString acronym = acronymOfSelection(selected, Edit1->maxLength());
    if (acronym.isEmpty())
        focusSearchBox();
    else
        searchFromTheTop(acronym);
}

// The box holds the text as typing could have put it there, and has the focus.
void AcronymFinder::putInTheSearchBox(const QString &text)
{
    Edit1->setText(textForSearchBox(text, Edit1->maxLength()));
    focusSearchBox();
}

// A screen reader says the row that a key in the box selects, while the focus stays in the box.
void AcronymFinder::selectRowFromTheSearchBox(int row)
{
    const int before = SG->selectedRow();
    SG->setSelectedRow(row);
    if (SG->selectedRow() == before)
        return;
    const QString acronym = SG->cell(0, row);
    const QString meaning = SG->cell(1, row);
    m_announcer->announce(acronym.isEmpty() ? meaning : acronym + u' ' + meaning);
}
