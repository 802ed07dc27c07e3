#pragma once

#include <QPlainTextEdit>

// A block of text to read, such as usage notes: read-only, its text cursor moved by the keys, so
// that a screen reader reads it line by line, or word by word, through Qt's text interface.
class TextBlock : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TextBlock(QWidget *parent = nullptr);

    // The text as a screen reader speaks it whole: its lines but those that hold no letter or
    // digit, such as a rule of underscores.
    QString spokenText() const;
};
