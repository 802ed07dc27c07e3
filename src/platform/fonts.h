#pragma once

#include <QFont>

// A font of the family where the machine has it, else the system's sans-serif font; the caller
// sets its size.
QFont familyOrSansSerif(const QString &family);
