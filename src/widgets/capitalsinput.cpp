/*
 * Typed letters and pasted text take separate paths to the same searchBoxText(): the event filter
 * replaces a key press before the box handles it, and the validator rewrites whatever still goes
 * in otherwise.
 */
#include "widgets/capitalsinput.h"

#include "core/search.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

CapitalsInput::CapitalsInput(QLineEdit *edit) : QValidator(edit)
{
    edit->setValidator(this);
    edit->installEventFilter(this);
}

QValidator::State CapitalsInput::validate(QString &input, int &) const
{
    input = searchBoxText(input);
    return Acceptable;
}

// A key whose text holds a small letter is given to the box again with the capital instead.
bool CapitalsInput::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const QString text = searchBoxText(key->text());
    // The press sent below comes through this filter again; it passes here because its text no
    // longer changes.
    if (text == key->text())
        return false;
    QKeyEvent capital(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(),
                      key->nativeVirtualKey(), key->nativeModifiers(), text, key->isAutoRepeat(),
                      ushort(key->count()), key->device());
    QCoreApplication::sendEvent(watched, &capital);
    // Qt goes by the original event, so it takes over whether the box accepted the press.
    event->setAccepted(capital.isAccepted());
    return true;
}
