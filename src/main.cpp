#include "main.h"

#include "about.h"
#include "apperror.h"
#include "application.h"
#include "capitalsvalidator.h"
#include "celltable.h"
#include "fonts.h"
#include "icons.h"
#include "linelist.h"
#include "placement.h"
#include "search.h"
#include "stringgrid.h"
#include "ui_main.h"

#include <QKeyEvent>
#include <QStatusTipEvent>

// What the grid says when there is no data file: five rows of meaning, the second a spacer.
static const char MissingDataFileLines[] = ";GLOSK.DAT is missing\r\n"
                                           "; \r\n"
                                           ";You can download this file\r\n"
                                           ";from the Korvalheim-site\r\n"
                                           ";(click the INFO button above)\r\n";

static constexpr int AcronymColumnWidth = 89;
static constexpr int MeaningColumnWidth = 419;
static constexpr int RowHeight = 18;

std::future<DataFileContents> TFormMain::startReadingDataFile(const QString &executablePath)
{
    return startReadingDataFileBeside(executablePath, StringGrid::maxRowCount(RowHeight));
}

TFormMain::TFormMain(QWidget *parent)
    : TFormMain(startReadingDataFile(QCoreApplication::applicationFilePath()), parent)
{ }

TFormMain::TFormMain(std::future<DataFileContents> dataFile, QWidget *parent)
    : QMainWindow(parent), ui(new Ui::TFormMain), m_dataFile(std::move(dataFile))
{
    registerIcons();
    setFont(familyOrSansSerif(QStringLiteral("MS Sans Serif"), 8));
    ui->setupUi(this);
    centreOnScreen(this);
    connect(ui->btnInfo, &QToolButton::clicked, this, &TFormMain::btnInfoClick);
    connect(ui->btnHelp, &QToolButton::clicked, this, &TFormMain::btnHelpClick);
    ui->SG->setColumnWidth(0, AcronymColumnWidth);
    ui->SG->setColumnWidth(1, MeaningColumnWidth);
    ui->SG->setRowHeight(RowHeight);
    ui->Edit1->setValidator(new CapitalsValidator(ui->Edit1));
    ui->Edit1->installEventFilter(this);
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
        throw AppError(QStringLiteral("File %1 has more than %2 lines")
                               .arg(dataFile.path)
                               .arg(ui->SG->maxRowCount()));
}

// The grid takes the lines over and the list is left empty.
void TFormMain::FillGrid(LineList &list)
{
    ui->SG->setRowCount(int(list.count()));
    ui->SG->setCells(CellTable(std::exchange(list, {})));
    ui->SG->setSelectedRow(0);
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

// The search box's keys: Up, Down, Page Up and Page Down move the grid's selection, Enter searches.
bool TFormMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->Edit1 && event->type() == QEvent::KeyPress) {
        const auto &key = static_cast<const QKeyEvent &>(*event);
        if (Edit1KeyDown(key.key()))
            return true;
        Edit1KeyPress(key);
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
// the box. A page is one row less than the rows fully visible, so the row last visible before a
// Page Down stays visible after it.
bool TFormMain::Edit1KeyDown(int key)
{
    const int page = ui->SG->visibleRowCount() - 1;
    int row = ui->SG->selectedRow();
    switch (key) {
    case Qt::Key_Down:
        row += 1;
        break;
    case Qt::Key_Up:
        row -= 1;
        break;
    case Qt::Key_PageDown:
        row += page;
        break;
    case Qt::Key_PageUp:
        row -= page;
        break;
    default:
        return false;
    }
    ui->SG->setSelectedRow(std::clamp(row, 0, ui->SG->rowCount() - 1));
    return key == Qt::Key_Up || key == Qt::Key_Down;
}

// Selects the next row, after the selected one and wrapping around, whose acronym begins with the
// search text; the selected row itself is never tried.
void TFormMain::FindNext()
{
    const std::optional<QByteArray> key = searchKey(ui->Edit1->text(), ui->SG->cells().encoding());
    if (!key)
        return;
    const CellTable &cells = ui->SG->cells();
    const auto matches
            = [&](int row) { return row < cells.count() && cells.acronymBeginsWith(row, *key); };
    const int start = ui->SG->selectedRow();
    const int last = ui->SG->rowCount() - 1;
    const auto next = [last](int row) { return row + 1 > last ? 0 : row + 1; };
    for (int row = next(start); row != start; row = next(row)) {
        if (matches(row)) {
            ui->SG->setSelectedRow(row);
            return;
        }
    }
}
