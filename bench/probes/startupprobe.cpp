// The program as it starts for users, telling on its standard output when the grid is first
// painted with all of the data file's rows (see PaintProbe). bench/startup runs it to time the
// rows beside the window.

#include "formmainwatch.h"
#include "forms/main.h"
#include "forms/program.h"
#include "paintprobe.h"
#include "widgets/acronymfinder.h"

#include <QAbstractItemView>
#include <QCoreApplication>

static void attachProbe(TFormMain &form)
{
    auto *grid = form.findChild<QAbstractItemView *>(QStringLiteral("SG"));
    auto *probe = new PaintProbe(&form);
    grid->viewport()->installEventFilter(probe);
    QObject::connect(form.findChild<AcronymFinder *>(), &AcronymFinder::rowsIn, probe,
                     [probe, grid] {
                         probe->ready();
                         grid->viewport()->update();
                     });
}

static void watchFormMain()
{
    new FormMainWatch(attachProbe);
}
Q_COREAPP_STARTUP_FUNCTION(watchFormMain)

int main(int argc, char *argv[])
{
    return runGlosk(argc, argv);
}
