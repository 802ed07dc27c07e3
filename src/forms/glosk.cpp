#include "forms/about.h"
#include "forms/main.h"
#include "system/executablepath.h"
#include "widgets/application.h"

#include <QThread>

int main(int argc, char *argv[])
{
    // Qt takes the first thread that uses it for the program's main thread: make sure that is this
    // one, and not the thread that reads the data file.
    QThread::currentThread();
    // A large data file is read while the application connects to the display.
    auto dataFile = TFormMain::startReadingDataFile(executableFilePath(argv[0]));
    Application app(argc, argv);
    TFormMain FormMain(std::move(dataFile));
    // The dialog belongs to the main window, so that window managers keep it over that window.
    TFormAbout FormAbout(&FormMain);
    FormMain.setFormAbout(&FormAbout);
    FormMain.show();
    return app.exec();
}
