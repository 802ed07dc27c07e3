#pragma once

#include <QFont>

// A font the design names: the family itself where the machine has it, else a font drawn to
// Arial's metrics (Liberation Sans, Arimo), so that texts take the widths they were laid out
// for, else the system's general user-interface font. "MS Sans Serif" falls back the same way.
QFont designFont(const QString &family);
QFont designFont(const QString &family, int pointSize);
