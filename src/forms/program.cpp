#include "forms/program.h"

#include "forms/main.h"
#include "system/executablepath.h"
#include "system/readingthread.h"
#include "system/runningmark.h"
#include "widgets/application.h"

#include <cstdlib>

std::unique_ptr<ListReader> dataFileReader(const QString &executablePath)
{
    return std::make_unique<DataFileReader>(DataFileReader::forProgram(executablePath));
}

static int runApplication(int &argc, char **argv)
{
    Application app(argc, argv);
    TFormMain FormMain(dataFileReader(executableFilePath(argv[0])));
    FormMain.show();
    return app.exec();
}

// The application object ends first, whatever the reading thread is doing: its end hands what the
// user copied over to the desktop's clipboard manager. A read that the system still holds up then
// (a network share, a disk waking up) is not waited for: the program writes nothing, so it ends at
// once.
int runGlosk(int &argc, char **argv)
{
    const RunningMark running;
    const int code = runApplication(argc, argv);
    if (isReadingThreadRunning())
        std::_Exit(code);
    return code;
}
