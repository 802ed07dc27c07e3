#include "main.h"

#include "application.h"
#include "celltable.h"
#include "datafile.h"
#include "linelist.h"
#include "ui_main.h"

// What the grid says when there is no data file: five rows of meaning, the second a spacer.
static const char MissingDataFileLines[] = ";GLOSK.DAT is missing\r\n"
                                           "; \r\n"
                                           ";You can download this file\r\n"
                                           ";from the Korvalheim-site\r\n"
                                           ";(click the INFO button above)\r\n";

static constexpr int AcronymColumnWidth = 89;
static constexpr int MeaningColumnWidth = 419;

TFormMain::TFormMain(QWidget *parent) : QMainWindow(parent), ui(new Ui::TFormMain)
{
    ui->setupUi(this);
    ui->SG->setColumnWidth(0, AcronymColumnWidth);
    ui->SG->setColumnWidth(1, MeaningColumnWidth);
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
    const QString path = findDataFile(dataFilePath(QCoreApplication::applicationFilePath()));
    LoadDataFile(list, path);
    FillGrid(list);
}

void TFormMain::LoadDataFile(LineList &list, const QString &path)
{
    const DataFileEntry entry = lookUpDataFile(path);
    if (!entry.present) {
        ui->StatusBar1->setPanelText(1, QStringLiteral("GLOSK.DAT is missing"));
        list = LineList(MissingDataFileLines);
        return;
    }
    ui->StatusBar1->setPanelText(1, dataFileReport(entry.lastWritten));
    list = LineList(readDataFile(path));
}

// The grid takes the lines over and the list is left empty.
void TFormMain::FillGrid(LineList &list)
{
    ui->SG->setRowCount(int(list.count()));
    ui->SG->setCells(CellTable(std::exchange(list, {})));
    ui->SG->setSelectedRow(0);
}
