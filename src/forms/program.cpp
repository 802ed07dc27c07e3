#include "forms/program.h"

#include "forms/main.h"
#include "system/datafolders.h"
#include "system/executablepath.h"
#include "widgets/application.h"

#include <QThread>

DataFileReading::Settings dataFileReadingSettings(const QString &executablePath)
{
    DataFileReading::Settings settings;
    settings.executablePath = executablePath;
    settings.genericDataFolders = genericDataFolders();
    settings.lineLimit = TFormMain::LineLimit;
    return settings;
}

std::unique_ptr<DataFileReading> startReadingDataFile(const QString &executablePath)
{
    auto reading = std::make_unique<DataFileReading>(dataFileReadingSettings(executablePath));
    reading->readAllLines();
    return reading;
}

int runGlosk(int &argc, char **argv, const std::function<void(TFormMain &)> &beforeShow)
{
    // Qt takes the first thread that uses it for the main thread, the one that must run the
    // windows. The data file is read on a thread that uses Qt too (its files and texts), and may
    // start before the application object is made: this thread claims the role first.
    QThread::currentThread();
    // The data file is looked up and read, all of it, while the application connects to the
    // display.
    auto reading = startReadingDataFile(executableFilePath(argv[0]));
    Application app(argc, argv);
    TFormMain FormMain(std::move(reading));
    if (beforeShow)
        beforeShow(FormMain);
    FormMain.show();
    return app.exec();
}
