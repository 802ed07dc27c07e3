#pragma once

#include <QPlainTextEdit>

// A block of text to read, such as usage notes: read-only, and read by a screen reader as it reads
// a label, whole, when its window opens.
class TextBlock : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TextBlock(QWidget *parent = nullptr);

    // The text as a screen reader speaks it: its lines but those that hold no letter or digit,
    // such as a rule of underscores.
    QString spokenText() const;
};
