#pragma once

#include <QApplication>
#include <QKeySequence>
#include <QTest>

// Presses keys as QKeySequence names them, separated by commas ("n, a, Return, Shift+Tab"), each
// to whatever has the focus then; a single character is typed as its small letter.
inline void sendKeysToTheFocus(const QString &keys)
{
    for (const QString &name : keys.split(u',', Qt::SkipEmptyParts)) {
        const QKeyCombination key = QKeySequence(name.trimmed())[0];
        const QString text = name.trimmed().size() == 1 ? name.trimmed().toLower() : QString();
        for (const auto action : {QTest::KeyAction::Press, QTest::KeyAction::Release})
            QTest::sendKeyEvent(action, QApplication::focusWidget(), key.key(), text,
                                key.keyboardModifiers());
    }
}
