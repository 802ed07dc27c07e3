#include "forms/main.h"

#include "core/celltable.h"
#include "core/datafolders.h"
#include "core/keysteps.h"
#include "core/linelist.h"
#include "core/search.h"
#include "core/searchorder.h"
#include "forms/about.h"
#include "forms/icons.h"
#include "ui_main.h"
#include "widgets/application.h"
#include "widgets/capitalsvalidator.h"
#include "widgets/fonts.h"
#include "widgets/placement.h"
#include "widgets/stringgrid.h"

#include <QAction>
#include <QKeyEvent>
#include <QStatusTipEvent>

#include <algorithm>

// What the grid says when there is no data file: five rows of meaning, the second a spacer.
static const char MissingDataFileLines[] = ";GLOSK.DAT is missing\r\n"
                                           "; \r\n"
                                           ";You can download this file\r\n"
                                           ";from the Korvalheim-site\r\n"
                                           ";(click the INFO button above)\r\n";

// A list read this soon, and this short, goes into the grid before the window shows: its filling
// costs a few milliseconds, and the grid then fills once.
static constexpr qsizetype LinesFilledBeforeTheWindow = 100'000;

static constexpr int AcronymColumnWidth = 89;
static constexpr int MeaningColumnWidth = 419;

DataFileReading::Settings TFormMain::readingSettings(const QString &executablePath)
{
    DataFileReading::Settings settings;
    settings.executablePath = executablePath;
    settings.genericDataFolders = genericDataFolders();
    settings.lineLimit = LineLimit;
    return settings;
}

std::unique_ptr<DataFileReading> TFormMain::startReadingDataFile(const QString &executablePath)
{
    return std::make_unique<DataFileReading>(readingSettings(executablePath));
}

TFormMain::TFormMain(QWidget *parent)
    : TFormMain(startReadingDataFile(QCoreApplication::applicationFilePath()), parent)
{ }

TFormMain::TFormMain(std::unique_ptr<DataFileReading> reading, QWidget *parent)
    : QMainWindow(parent), ui(new Ui::TFormMain), m_reading(std::move(reading))
{
    registerIcons();
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8));
    ui->setupUi(this);
    centreOnScreen(this);
    connect(ui->btnInfo, &QToolButton::clicked, this, &TFormMain::btnInfoClick);
    connect(ui->btnHelp, &QToolButton::clicked, this, &TFormMain::btnHelpClick);
    ui->SG->setColumnWidth(0, AcronymColumnWidth);
    ui->SG->setColumnWidth(1, MeaningColumnWidth);
    ui->SG->setRowHeight(RowHeight);
    ui->Edit1->setValidator(new CapitalsValidator(ui->Edit1));
    ui->Edit1->installEventFilter(this);
    ui->SG->installEventFilter(this);
    ui->SG->viewport()->installEventFilter(this);
    addKeyShortcuts();
    try {
        FormCreate();
    } catch (const std::exception &error) {
        showErrorBox(error);
    }
    m_reading->whenAllLinesRead([this] {
        QMetaObject::invokeMethod(this, &TFormMain::DataFileRead, Qt::QueuedConnection);
    });
}

// The reading stops before the window goes, so that it never tells a window that is gone.
TFormMain::~TFormMain()
{
    m_reading.reset();
}

// The grid shows the first lines at once; DataFileRead() fills it once all lines are read.
void TFormMain::FormCreate()
{
    LineList list;
    if (LoadDataFile(list))
        FillGrid(list);
}

// Reports the data file's look-up and takes its first lines, or all of them when a short list is
// read already, or the placeholder lines when it is missing; returns whether there are lines to
// show. An error in reading is shown once all lines would have been read, after the window.
bool TFormMain::LoadDataFile(LineList &list)
{
    const DataFileLookUp found = m_reading->takeLookUp();
    if (!found.entry.present) {
        ui->StatusBar1->setPanelText(1, QStringLiteral("GLOSK.DAT is missing"));
        list = LineList(MissingDataFileLines);
        m_allRowsIn = true;
        return true;
    }
    ui->StatusBar1->setPanelText(1, dataFileReport(found.entry.lastWritten));
    DataFileLines first = m_reading->takeFirstLines();
    const std::optional<qsizetype> allLines = m_reading->allLinesCount();
    if (allLines && *allLines <= LinesFilledBeforeTheWindow) {
        list = std::move(m_reading->takeAllLines().lines);
        m_allRowsIn = true;
        return true;
    }
    list = std::move(first.lines);
    return !first.readError;
}

// The grid takes the lines over and the list is left empty.
void TFormMain::FillGrid(LineList &list)
{
    ui->SG->setRowCount(int(list.count()));
    ui->SG->setCells(CellTable(std::move(list)));
    ui->SG->setSelectedRow(0);
}

// All lines are read: the grid takes them, or, when they could not be read, keeps five empty rows
// and the error shows. Input that waited for the rows is then acted on.
void TFormMain::DataFileRead()
{
    if (!m_allRowsIn) {
        DataFileLines all = m_reading->takeAllLines();
        try {
            if (all.readError)
                std::rethrow_exception(all.readError);
            FillGrid(all.lines);
        } catch (const std::exception &error) {
            clearGrid();
            showErrorBox(error);
        }
        m_allRowsIn = true;
        actOnHeldInput();
    }
    emit dataFileRead();
}

void TFormMain::clearGrid()
{
    ui->SG->setCells({});
    ui->SG->setRowCount(5);
}

// F1 shows Help and Ctrl+Q closes the program, where the platform has these keys.
void TFormMain::addKeyShortcuts()
{
    auto *help = new QAction(this);
    help->setShortcut(QKeySequence::HelpContents);
    connect(help, &QAction::triggered, this, &TFormMain::btnHelpClick);
    auto *quit = new QAction(this);
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    addActions({help, quit});
}

void TFormMain::setFormAbout(TFormAbout *dialog)
{
    m_formAbout = dialog;
}

void TFormMain::btnInfoClick()
{
    m_formAbout->ShowInfo();
}

void TFormMain::btnHelpClick()
{
    m_formAbout->ShowHelp();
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
// A character typed in the grid goes to the search box, which takes the focus with it. Until all
// rows are in, input that selects rows waits for them.
bool TFormMain::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_allRowsIn && holdsForAllRows(watched, *event)) {
        m_heldInput.emplace_back(watched, event->clone());
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const auto &key = static_cast<const QKeyEvent &>(*event);
    if (watched == ui->Edit1) {
        if (Edit1KeyDown(key.key()))
            return true;
        Edit1KeyPress(key);
    } else if (watched == ui->SG && isTyping(key)) {
        ui->Edit1->setFocus();
        QCoreApplication::sendEvent(ui->Edit1, event);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Enter and the keys that move the selection, in the search box or the grid, and the mouse's
// buttons on the grid's rows; once one input waits, every key after it waits too, so that all are
// acted on in the order they came.
bool TFormMain::holdsForAllRows(QObject *watched, const QEvent &event) const
{
    switch (event.type()) {
    case QEvent::KeyPress: {
        if (watched != ui->Edit1 && watched != ui->SG)
            return false;
        const int key = static_cast<const QKeyEvent &>(event).key();
        const bool selects = isEnter(key) || key == Qt::Key_Home || key == Qt::Key_End
                             || rowStepFor(key).has_value();
        return selects || !m_heldInput.empty();
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return watched == ui->SG->viewport();
    default:
        return false;
    }
}

void TFormMain::actOnHeldInput()
{
    for (const auto &[target, event] : std::exchange(m_heldInput, {})) {
        if (target)
            QCoreApplication::sendEvent(target, event.get());
    }
}

void TFormMain::Edit1KeyPress(const QKeyEvent &key)
{
    if (isEnter(key.key()) && !ui->Edit1->text().isEmpty())
        FindNext();
}

// Moves the selection by a row or a page, within the grid; returns whether the key is kept from
// the box.
bool TFormMain::Edit1KeyDown(int key)
{
    const std::optional<RowStep> step = rowStepFor(key);
    if (!step)
        return false;
    ui->SG->setSelectedRow(steppedRow(*step, ui->SG->selectedRow(), ui->SG->rowCount(),
                                      ui->SG->visibleRowCount()));
    return keptFromSearchBox(*step);
}

// Selects the next row, after the selected one and wrapping around, whose acronym begins with the
// search text.
void TFormMain::FindNext()
{
    const CellTable &cells = ui->SG->cells();
    const std::optional<QByteArray> key = searchKey(ui->Edit1->text(), cells.encoding());
    if (!key)
        return;
    // Rows beyond the cells read empty, and an empty acronym begins with no search text.
    const auto findIn = [&](int from, int to) {
        return cells.findAcronym(*key, from, std::min(qsizetype(to), cells.count()));
    };
    if (const std::optional<int> row
        = findNextRow(ui->SG->selectedRow(), ui->SG->rowCount(), findIn))
        ui->SG->setSelectedRow(*row);
}
