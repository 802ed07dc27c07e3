// glosk-lookup: the meanings of acronyms from Glosk's list, in a terminal (see lookupcommand.h).

#include "core/translations.h"
#include "lookup/lookupcommand.h"
#include "system/memory.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    // Under an address-space limit, each reading thread's own memory arena would take its room.
    shareOneMemoryArenaUnderALimit();
    QCoreApplication app(argc, argv);
    loadTranslations(app);
    return runLookup(QCoreApplication::arguments());
}
