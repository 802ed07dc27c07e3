#pragma once

#include <QStringList>

// The exit statuses of glosk-lookup, as grep's.
enum LookupStatus { RowsPrinted = 0, NoRows = 1, LookupFailed = 2 };

// glosk-lookup with its arguments (the first is the command's own name): the rows of Glosk's list
// whose acronym begins with one of the texts (see lookedUpRows()), or whose meaning holds their
// words (see MeaningSearch), on standard output as they are found; errors on standard error.
// Glosk's list is the one the program beside the command reads.
LookupStatus runLookup(const QStringList &arguments);
