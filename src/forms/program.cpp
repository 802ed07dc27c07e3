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

// A read that the system still holds up (a network share, a disk waking up) when the window has
// closed is not waited for: the program writes nothing, so it ends at once.
int runGlosk(int &argc, char **argv, const std::function<void(TFormMain &)> &beforeShow)
{
    const RunningMark running;
    Application app(argc, argv);
    const int code = [&] {
        TFormMain FormMain(dataFileReader(executableFilePath(argv[0])));
        if (beforeShow)
            beforeShow(FormMain);
        FormMain.show();
        return app.exec();
    }();
    if (isReadingThreadRunning())
        std::_Exit(code);
    return code;
}
