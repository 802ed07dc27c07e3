#include "forms/main.h"

#include "core/apperror.h"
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

static constexpr int AcronymColumnWidth = 89;
static constexpr int MeaningColumnWidth = 419;

std::future<DataFileContents> TFormMain::startReadingDataFile(const QString &executablePath)
{
    return startReadingDataFileOf(executablePath, genericDataFolders(), LineLimit);
}

TFormMain::TFormMain(QWidget *parent)
    : TFormMain(startReadingDataFile(QCoreApplication::applicationFilePath()), parent)
{ }

TFormMain::TFormMain(std::future<DataFileContents> dataFile, QWidget *parent)
    : QMainWindow(parent), ui(new Ui::TFormMain), m_dataFile(std::move(dataFile))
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
    addKeyShortcuts();
    try {
        FormCreate();
    } catch (const std::exception &error) {
        showErrorBox(error);
    }
}

TFormMain::~TFormMain() = default;

void TFormMain::FormCreate()
{
    LineList list;
    LoadDataFile(list);
    FillGrid(list);
}

// Takes what the reading of the data file found, waiting for it if need be.
void TFormMain::LoadDataFile(LineList &list)
{
    DataFileContents dataFile = m_dataFile.get();
    if (!dataFile.entry.present) {
        ui->StatusBar1->setPanelText(1, QStringLiteral("GLOSK.DAT is missing"));
        list = LineList(MissingDataFileLines);
        return;
    }
    ui->StatusBar1->setPanelText(1, dataFileReport(dataFile.entry.lastWritten));
    if (dataFile.readError)
        std::rethrow_exception(dataFile.readError);
    list = std::move(dataFile.lines);
    if (!list.holdsAllLines())
        throw AppError(
                QStringLiteral("File %1 has more than %2 lines").arg(dataFile.path).arg(LineLimit));
}

// The grid takes the lines over and the list is left empty.
void TFormMain::FillGrid(LineList &list)
{
    ui->SG->setRowCount(int(list.count()));
    ui->SG->setCells(CellTable(std::move(list)));
    ui->SG->setSelectedRow(0);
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
// A character typed in the grid goes to the search box, which takes the focus with it.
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
        ui->Edit1->setFocus();
        QCoreApplication::sendEvent(ui->Edit1, event);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFormMain::Edit1KeyPress(const QKeyEvent &key)
{
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (enter && !ui->Edit1->text().isEmpty())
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
