/*
 * Fills a grid within one blocking call: the reader's steps run inside the call that hands them
 * over, and a local event loop waits for the rows.
 */
#include "gridrows.h"

#include "core/datafilereader.h"
#include "core/rowsloading.h"
#include "widgets/stringgrid.h"

#include <QEventLoop>

std::unique_ptr<ListReader> readerOf(const QString &dataFile)
{
    DataFileReader::Settings settings;
    // The path must end in a four-character extension, which is cut: "lines10.dat" becomes
    // "lines10".
    settings.executablePath = dataFile.chopped(int(qstrlen(".dat")));
    return std::make_unique<DataFileReader>(settings);
}

void readHere(std::function<void()> steps)
{
    steps();
}

void loadAllRows(StringGrid &grid, std::unique_ptr<ListReader> reader)
{
    RowsLoading loading(std::move(reader), readHere);
    grid.showRowsOf(loading);
    QEventLoop rowsIn;
    QObject::connect(&loading, &RowsLoading::rowsIn, &rowsIn, &QEventLoop::quit);
    loading.start();
    rowsIn.exec();
}
