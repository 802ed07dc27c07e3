// glosk-lookup: the meanings of acronyms from Glosk's list, in a terminal (see lookupcommand.h).

#include "core/translations.h"
#include "lookup/lookupcommand.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    loadTranslations(app);
    return runLookup(QCoreApplication::arguments());
}
