// glosk-search: Glosk's answers in the desktop's own search. The session bus starts it when GNOME
// Shell or KRunner first asks; it ends a minute after the last search.

#include "core/reading/datafilereader.h"
#include "searchservice/krunnerprovider.h"
#include "searchservice/searchservice.h"
#include "searchservice/shellsearchprovider.h"
#include "system/threads.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>

#include <cstdio>

static const QString ServiceName = QStringLiteral(GLOSK_SEARCH_BUS_NAME);
static const QString ObjectPath = QStringLiteral(GLOSK_SEARCH_OBJECT_PATH);

// The installed program, whose list the searches are answered from.
static QString programPath()
{
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                                   .filePath(QStringLiteral(GLOSK_PROGRAM_FROM_SERVICE)));
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString program = programPath();
    SearchService service(DataFileReader::forProgram(program));
    new ShellSearchProvider(&service);
    new KRunnerProvider(&service);
    QObject::connect(&service, &SearchService::idle, &app, &QCoreApplication::quit);
    // Qt's connection would wait for ever for a thread of its own that cannot start.
    if (!threadCanStart()) {
        std::fprintf(stderr, "glosk-search: no thread can start for the session bus\n");
        return 1;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(ObjectPath, &service) || !bus.registerService(ServiceName)) {
        std::fprintf(stderr, "glosk-search: cannot offer %s on the session bus\n",
                     qPrintable(ServiceName));
        return 1;
    }
    return app.exec();
}
