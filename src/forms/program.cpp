#include "forms/program.h"

#include "core/reading/datafilereader.h"
#include "core/reading/listloading.h"
#include "forms/commandline.h"
#include "forms/main.h"
#include "session/desktopapplication.h"
#include "system/addressspace.h"
#include "system/runningmark.h"
#include "widgets/application.h"

#include <cstdlib>

std::unique_ptr<ListReader> dataFileReader(const QString &executablePath)
{
    return std::make_unique<DataFileReader>(DataFileReader::forProgram(executablePath));
}

// The list's loading starts right after the application object, while the window is made and
// shown (see ListLoading): a read beside the application's own start (its libraries, its display)
// would hold that start up. The session bus is asked whether a Glosk runs already while the window
// is made, and that Glosk, if one runs, comes forward in place of this one's window. The window is
// left to the system at the end, and so are the rows it holds: freeing them would only keep the
// process from ending.
static int runApplication(int &argc, char **argv)
{
    Application app(argc, argv);
    DesktopApplication desktop;
    auto *loading = new ListLoading(dataFileReader(QCoreApplication::applicationFilePath()), &app);
    auto *FormMain = new TFormMain(*loading);
    if (desktop.handOver())
        return EXIT_SUCCESS;
    FormMain->answerTheDesktop(desktop);
    FormMain->show();
    return app.exec();
}

// The program ends once the application object has, which hands what the user copied over to the
// desktop's clipboard manager: it writes nothing, so a read that the system still holds up then
// (a network share, a disk waking up) is not waited for.
int runGlosk(int &argc, char **argv)
{
    if (const std::optional<int> answered = answerCommandLine(argc, argv))
        return *answered;
    shareOneMemoryArenaUnderALimit();
    const RunningMark running;
    std::_Exit(runApplication(argc, argv));
}
