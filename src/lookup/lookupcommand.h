#pragma once

#include <QStringList>

// The exit statuses of glosk-lookup, as grep's.
enum LookupStatus { RowsPrinted = 0, NoRows = 1, LookupFailed = 2 };

// glosk-lookup with its arguments (the first is the command's own name): for each text, the rows
// of Glosk's list whose acronym begins with it (see lookedUpRows()), on standard output; errors
// on standard error. Glosk's list is the one the program beside the command reads.
LookupStatus runLookup(const QStringList &arguments);
