/*
 * Builds fonts from an ordered list of families, of which Qt takes the first that it finds.
 */
#include "widgets/fonts.h"

#include <QFontDatabase>
#include <QStringList>

static const QStringList ArialMetricFamilies{
        QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};

QFont designFont(const QString &family)
{
    QStringList families{family};
    for (const QString &alike : ArialMetricFamilies) {
        // Asking for Arial gives Arial, Liberation Sans, Arimo, with no family listed twice.
        if (!families.contains(alike))
            families.append(alike);
    }
    families.append(QFontDatabase::systemFont(QFontDatabase::GeneralFont).families());
    // Keeps the application font's size unless the caller sets one.
    QFont font;
    font.setFamilies(families);
    return font;
}

QFont designFont(const QString &family, int pointSize)
{
    QFont font = designFont(family);
    font.setPointSize(pointSize);
    return font;
}
