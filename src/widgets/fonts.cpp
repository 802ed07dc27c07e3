#include "widgets/fonts.h"

#include <QFontDatabase>
#include <QStringList>

QFont familyOrSystemFont(const QString &family)
{
    if (QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        return QFont(family);
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}

QFont familyOrSystemFont(const QString &family, int pointSize)
{
    QFont font = familyOrSystemFont(family);
    font.setPointSize(pointSize);
    return font;
}
