/*
 * Capitalises the input in place and refuses no text.
 */
#include "widgets/capitalsvalidator.h"

QValidator::State CapitalsValidator::validate(QString &input, int &) const
{
    // QChar maps one to one: ß stays ß.
    for (QChar &c : input)
        c = c.toUpper();
    return Acceptable;
}
