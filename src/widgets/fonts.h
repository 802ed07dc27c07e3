#pragma once

#include <QFont>

// A font of the family where the machine has it, else the system's general user-interface font.
QFont familyOrSystemFont(const QString &family);
QFont familyOrSystemFont(const QString &family, int pointSize);
