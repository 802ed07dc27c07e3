#pragma once

#include <QFont>

// A font of the family where the machine has it, else the system's sans-serif font.
QFont familyOrSansSerif(const QString &family);
QFont familyOrSansSerif(const QString &family, int pointSize);
