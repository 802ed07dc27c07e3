/*
 * Fills a search box from a data file through a loading of its own, holding the caller in a nested
 * event loop until the box tells that its rows are in.
 */
#include "gridrows.h"

#include "core/reading/datafilereader.h"
#include "core/reading/listloading.h"
#include "widgets/acronymfinder.h"

#include <QEventLoop>

std::unique_ptr<ListReader> readerOf(const QString &dataFile)
{
    DataFileReader::Settings settings;
    // The reader is given an executable's path: for "lines10.dat" that is "lines10". Four
    // characters are cut, whatever they are.
    settings.executablePath = dataFile.chopped(int(qstrlen(".dat")));
    return std::make_unique<DataFileReader>(settings);
}

void loadAllRows(AcronymFinder &lookup, const QString &dataFile)
{
    ListLoading loading(readerOf(dataFile));
    QObject::connect(&loading, &ListLoading::firstRowsRead, &lookup, &AcronymFinder::FillGrid);
    QObject::connect(&loading, &ListLoading::linesCounted, &lookup, &AcronymFinder::expectRows);
    QObject::connect(&loading, &ListLoading::allRowsRead, &lookup,
                     [&lookup](const CellTable &rows) { lookup.FillGrid(rows, true); });
    QEventLoop rowsIn;
    QObject::connect(&lookup, &AcronymFinder::rowsIn, &rowsIn, &QEventLoop::quit);
    // Started only after all connections are made, so that no signal is missed.
    loading.windowShown();
    rowsIn.exec();
}
