#include "gridrows.h"

#include "core/datafilereader.h"
#include "widgets/rowsloader.h"

#include <QEventLoop>

std::unique_ptr<ListReader> readerOf(const QString &dataFile)
{
    DataFileReader::Settings settings;
    settings.executablePath = dataFile.chopped(int(qstrlen(".dat")));
    return std::make_unique<DataFileReader>(settings);
}

void readHere(std::function<void()> steps)
{
    steps();
}

void loadAllRows(StringGrid &grid, std::unique_ptr<ListReader> reader)
{
    RowsLoader loader(grid, std::move(reader), readHere);
    QEventLoop rowsIn;
    QObject::connect(&loader, &RowsLoader::rowsIn, &rowsIn, &QEventLoop::quit);
    loader.start();
    rowsIn.exec();
}
