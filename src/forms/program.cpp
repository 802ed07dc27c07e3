#include "forms/program.h"

#include "core/reading/datafilereader.h"
#include "core/reading/listloading.h"
#include "forms/commandline.h"
#include "forms/main.h"
#include "session/desktopapplication.h"
#include "session/sessionbuscheck.h"
#include "system/memory.h"
#include "system/runningmark.h"
#include "widgets/application.h"

#include <cstdlib>

std::unique_ptr<ListReader> dataFileReader(const QString &executablePath)
{
    return std::make_unique<DataFileReader>(DataFileReader::forProgram(executablePath));
}

// The list's loading starts right after the application object, while the window is made and
// shown (see ListLoading): a read beside the application's own start (its libraries, its display)
// would hold that start up. The session bus is asked whether it answers before the application
// starts, and whether a Glosk of the same list runs already while the window is made; that Glosk,
// if one runs, comes forward in place of this one's window, and looks up the selection when this
// start was asked to. The window is left to the system at the end, and so are the rows it holds:
// freeing them would only keep the process from ending.
static int runApplication(int &argc, char **argv)
{
    const bool looksUpTheSelection = asksToLookUpTheSelection(argc, argv);
    SessionBusCheck bus;
    Application app(argc, argv);
    const DataFileReader::Settings list
            = DataFileReader::forProgram(QCoreApplication::applicationFilePath());
    auto *loading = new ListLoading(std::make_unique<DataFileReader>(list), &app);
    DesktopApplication desktop(bus, dataFilePaths(list.executablePath, list.genericDataFolders)
                                            + namedLists(list.listsFile));
    auto *FormMain = new TFormMain(*loading);
    if (desktop.handOver(looksUpTheSelection ? DesktopApplication::LookUpTheSelection
                                             : DesktopApplication::ComeForward))
        return EXIT_SUCCESS;
    FormMain->answerTheDesktop(desktop);
    if (looksUpTheSelection)
        FormMain->showWithTheSelection();
    else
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
