#include "gridrows.h"

#include "core/reading/datafilereader.h"
#include "core/reading/listloading.h"
#include "widgets/acronymlookup.h"

#include <QEventLoop>

std::unique_ptr<ListReader> readerOf(const QString &dataFile)
{
    DataFileReader::Settings settings;
    settings.executablePath = dataFile.chopped(int(qstrlen(".dat")));
    return std::make_unique<DataFileReader>(settings);
}

void loadAllRows(AcronymLookup &lookup, const QString &dataFile)
{
    ListLoading loading(readerOf(dataFile));
    QObject::connect(&loading, &ListLoading::firstRowsRead, &lookup, &AcronymLookup::FillGrid);
    QObject::connect(&loading, &ListLoading::linesCounted, &lookup, &AcronymLookup::expectRows);
    QObject::connect(&loading, &ListLoading::allRowsRead, &lookup,
                     [&lookup](const CellTable &rows) { lookup.FillGrid(rows, true); });
    QEventLoop rowsIn;
    QObject::connect(&lookup, &AcronymLookup::rowsIn, &rowsIn, &QEventLoop::quit);
    loading.windowShown();
    rowsIn.exec();
}
