/*
 * Read-only text that mouse and keyboard can select, and its speakable lines, trimmed and joined
 * again by line ends.
 */
#include "widgets/textblock.h"

#include <algorithm>

TextBlock::TextBlock(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // setReadOnly() sets these flags itself, without the keyboard, so they come after it.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

static bool holdsWords(const QString &line)
{
    return std::any_of(line.begin(), line.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

QString TextBlock::spokenText() const
{
    QStringList spoken;
    for (const QString &line : toPlainText().split(u'\n')) {
        if (holdsWords(line))
            spoken.append(line.trimmed());
    }
    return spoken.join(u'\n');
}
