/*
 * Registers the glosk resource explicitly, since a linker may drop it from a static library.
 */
#include "forms/icons.h"

#include <QtGlobal>

void registerIcons()
{
    Q_INIT_RESOURCE(glosk);
}
