#pragma once

#include <QValidator>

class QLineEdit;

// Makes every letter typed or pasted into a line edit its capital, one character for one, so the
// text cursor stays where it was. A typed letter goes in as its capital in the first place, so
// that the box changes once for it (a screen reader echoes it once); pasted text is made capitals
// as it goes in.
class CapitalsInput : public QValidator
{
    Q_OBJECT

public:
    // Belongs to the line edit, and serves it from now on.
    explicit CapitalsInput(QLineEdit *edit);

    State validate(QString &input, int &pos) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
