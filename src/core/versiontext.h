#pragma once

#include <QString>

// What a Glosk command prints for --version, as GNU programs print it: the command's name, Glosk's
// name and version, and its copyright.
QString versionText(const QString &command);
