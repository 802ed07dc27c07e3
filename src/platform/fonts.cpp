/*
 * Looks a family up among the installed fonts, ignoring case, and falls back to the system's
 * general font. The sized overload sets the point size on either result.
 */
#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

QFont familyOrSansSerif(const QString &family)
{
    if (QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        return QFont(family);
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}

QFont familyOrSansSerif(const QString &family, int pointSize)
{
    QFont font = familyOrSansSerif(family);
    font.setPointSize(pointSize);
    return font;
}
