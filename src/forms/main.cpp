#include "forms/main.h"

#include "core/linelist.h"
#include "core/search.h"
#include "core/searchorder.h"
#include "forms/about.h"
#include "forms/icons.h"
#include "ui_main.h"
#include "widgets/announcer.h"
#include "widgets/application.h"
#include "widgets/capitalsinput.h"
#include "widgets/fonts.h"
#include "widgets/placement.h"
#include "widgets/rowsloading.h"
#include "widgets/stringgrid.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStatusTipEvent>

#include <algorithm>

// What the grid says when there is no data file: five rows of meaning, the second a spacer.
static const char MissingDataFileLines[] = ";GLOSK.DAT is missing\r\n"
                                           "; \r\n"
                                           ";You can download this file\r\n"
                                           ";from the Korvalheim-site\r\n"
                                           ";(click the INFO button above)\r\n";

static constexpr int AcronymColumnWidth = 89;
static constexpr int MeaningColumnWidth = 419;

TFormMain::TFormMain(std::unique_ptr<DataFileReading> reading, QWidget *parent)
    : QMainWindow(parent), ui(new Ui::TFormMain), m_reading(std::move(reading))
{
    registerIcons();
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8));
    ui->setupUi(this);
    centreOnScreen(this);
    ui->SG->setColumnWidth(0, AcronymColumnWidth);
    ui->SG->setColumnWidth(1, MeaningColumnWidth);
    ui->SG->setRowHeight(RowHeight);
    new CapitalsInput(ui->Edit1);
    ui->Edit1->installEventFilter(this);
    ui->SG->installEventFilter(this);
    ui->SG->viewport()->installEventFilter(this);
    addKeyShortcuts();
    connectDialogKeys();
    m_announcer = new Announcer(ui->StatusBar1);
    m_rowsLoading = new RowsLoading(*ui->SG, [this] { takeAllRows(); });
    connect(m_rowsLoading, &RowsLoading::rowsIn, this, &TFormMain::dataFileRead);
    try {
        FormCreate();
    } catch (const std::exception &error) {
        showErrorBox(error);
    }
    m_reading->whenAllLinesRead([loading = m_rowsLoading] { loading->allLinesRead(); });
}

// The reading stops before the window goes, so that it never tells a window that is gone.
TFormMain::~TFormMain()
{
    m_reading.reset();
}

// The grid shows the first lines at once; takeAllRows() fills it once all lines are read. Until
// then, the keys that act on rows wait for them.
void TFormMain::FormCreate()
{
    LineList list;
    const StartRows rows = LoadDataFile(list);
    if (rows != StartRows::EmptyRows)
        FillGrid(list);
    if (!areAllRows(rows))
        m_rowsLoading->start();
}

// The list read, or the folders looked in for one when there is none.
static QString whereTheListIs(const DataFileLookUp &found)
{
    if (found.entry.present)
        return QDir::toNativeSeparators(found.path);
    QStringList lines{
            QStringLiteral("No %1 in these folders:").arg(QFileInfo(found.path).fileName())};
    for (const QString &folder : found.folders)
        lines.append(QDir::toNativeSeparators(folder));
    return lines.join(u'\n');
}

// Reports the data file's look-up and takes the lines the grid shows at start. An error in reading
// is shown once all lines would have been read, after the window.
StartRows TFormMain::LoadDataFile(LineList &list)
{
    const DataFileLookUp found = m_reading->takeLookUp();
    ui->StatusBar1->setPanelText(1, found.entry.present ? dataFileReport(found.entry.lastWritten)
                                                        : QStringLiteral("GLOSK.DAT is missing"));
    ui->StatusBar1->setPanelDetail(1, whereTheListIs(found));
    DataFileLines first = m_reading->takeFirstLines();
    const StartRows rows
            = startRowsFor(found.entry.present, !first.readError, m_reading->allLinesCount());
    switch (rows) {
    case StartRows::MissingFileLines:
        list = LineList(QByteArrayView(MissingDataFileLines));
        break;
    case StartRows::AllLines:
        list = std::move(m_reading->takeAllLines().lines);
        break;
    case StartRows::FirstLines:
        list = std::move(first.lines);
        break;
    case StartRows::EmptyRows:
        break;
    }
    return rows;
}

// The grid takes the lines over and the list is left empty.
void TFormMain::FillGrid(LineList &list)
{
    ui->SG->setCells(CellTable(std::move(list)));
    ui->SG->setSelectedRow(0);
}

// A key in the search box that selects another row has a screen reader say the row, while the
// focus stays in the box.
void TFormMain::selectRowFromTheSearchBox(int row)
{
    const int before = ui->SG->selectedRow();
    ui->SG->setSelectedRow(row);
    if (ui->SG->selectedRow() == before)
        return;
    const QString acronym = ui->SG->cell(0, row);
    const QString meaning = ui->SG->cell(1, row);
    m_announcer->announce(acronym.isEmpty() ? meaning : acronym + u' ' + meaning);
}

// Ctrl+F and Ctrl+L, and Escape in the grid: the focus goes to the search box, its text selected
// so that typing replaces it.
void TFormMain::focusSearchBox()
{
    ui->Edit1->setFocus(Qt::ShortcutFocusReason);
    ui->Edit1->selectAll();
}

// All lines are read: the grid takes them, or, when they could not be read, shows five empty rows
// and the error.
void TFormMain::takeAllRows()
{
    DataFileLines all = m_reading->takeAllLines();
    try {
        if (all.readError)
            std::rethrow_exception(all.readError);
        FillGrid(all.lines);
    } catch (const std::exception &error) {
        ui->SG->clear();
        showErrorBox(error);
    }
}

// Ctrl+Q closes the program, where the platform has this key; Ctrl+F and Ctrl+L go to the search
// box.
void TFormMain::addKeyShortcuts()
{
    auto *quit = new QAction(this);
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    auto *find = new QAction(this);
    find->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F), QKeySequence(Qt::CTRL | Qt::Key_L)});
    connect(find, &QAction::triggered, this, &TFormMain::focusSearchBox);
    addActions({quit, find});
}

// The Info and Help buttons, and F1, show the dialog.
void TFormMain::connectDialogKeys()
{
    connect(ui->btnInfo, &QToolButton::clicked, this, &TFormMain::btnInfoClick);
    connect(ui->btnHelp, &QToolButton::clicked, this, &TFormMain::btnHelpClick);
    auto *help = new QAction(this);
    help->setShortcut(QKeySequence::HelpContents);
    connect(help, &QAction::triggered, this, &TFormMain::btnHelpClick);
    addAction(help);
}

void TFormMain::setFormAbout(TFormAbout &dialog)
{
    m_formAbout = &dialog;
}

// The dialog belongs to the main window, so that window managers keep it over that window. It is
// made the first time it is needed, so that making it never delays the window.
TFormAbout &TFormMain::formAbout()
{
    if (!m_formAbout)
        m_formAbout = new TFormAbout(this);
    return *m_formAbout;
}

void TFormMain::btnInfoClick()
{
    formAbout().ShowInfo();
}

void TFormMain::btnHelpClick()
{
    formAbout().ShowHelp();
}

// A control's hint shows in status panel 0 while the mouse is over it; Qt sends an empty one when
// the mouse is over a control without a hint.
bool TFormMain::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        ui->StatusBar1->setPanelText(0, static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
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

// The search box's keys: Up, Down, Page Up and Page Down move the grid's selection, Enter searches.
// A character typed in the grid starts a new search text in the search box, which takes the focus
// with it; Escape in the grid goes back to the box.
bool TFormMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const auto &key = static_cast<const QKeyEvent &>(*event);
    if (watched == ui->Edit1) {
        if (Edit1KeyDown(key.key()))
            return true;
        Edit1KeyPress(key);
    } else if (watched == ui->SG && isTyping(key)) {
        focusSearchBox();
        QCoreApplication::sendEvent(ui->Edit1, event);
        return true;
    } else if (watched == ui->SG && key.key() == Qt::Key_Escape) {
        focusSearchBox();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Enter searches with the text the box holds when it is pressed, once all rows are in.
void TFormMain::Edit1KeyPress(const QKeyEvent &key)
{
    if (isEnter(key.key()) && !ui->Edit1->text().isEmpty())
        m_rowsLoading->whenRowsIn([this, searchText = ui->Edit1->text()] { FindNext(searchText); });
}

// Moves the selection by a row or a page, within the grid, once all rows are in; returns whether
// the key is kept from the box.
bool TFormMain::Edit1KeyDown(int key)
{
    const std::optional<RowStep> step = rowStepFor(key);
    if (!step)
        return false;
    m_rowsLoading->whenRowsIn([this, step = *step] { stepSelectedRow(step); });
    return keptFromSearchBox(*step);
}

void TFormMain::stepSelectedRow(RowStep step)
{
    selectRowFromTheSearchBox(
            steppedRow(step, ui->SG->selectedRow(), ui->SG->rowCount(), ui->SG->visibleRowCount()));
}

// Selects the next row, after the selected one and wrapping around, whose acronym begins with the
// search text.
void TFormMain::FindNext(const QString &searchText)
{
    const std::optional<QByteArray> key = searchKey(searchText, ui->SG->cells().encoding());
    if (!key)
        return;
    const auto findIn = [&](int from, int to) { return ui->SG->findAcronym(*key, from, to); };
    if (const std::optional<int> row
        = findNextRow(ui->SG->selectedRow(), ui->SG->rowCount(), findIn))
        selectRowFromTheSearchBox(*row);
}
