/*
 * Builds the text in one pass, so "%2" in the command stays.
 */
#include "core/versiontext.h"

QString versionText(const QString &command)
{
    return QStringLiteral("%1 (Glosk) %2\n%3\n")
            .arg(command, QStringLiteral(GLOSK_VERSION), QStringLiteral(GLOSK_COPYRIGHT));
}
