#pragma once

#include <QValidator>

// Turns every letter typed or pasted into a line edit into its capital at once, one character
// for one, so the text cursor stays where it was.
class CapitalsValidator : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;
};
