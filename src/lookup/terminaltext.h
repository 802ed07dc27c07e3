#pragma once

#include <QString>
#include <QStringView>

// A cell's text as a terminal is to show it: each control character visible, as less shows it
// (^A for U+0001, ^? for DEL, <U+0085> for the others), so that no text of a list can move the
// cursor, clear the screen or retitle the terminal.
QString visibleText(QStringView text);

// How many columns of a terminal the text takes: most characters one, East Asian wide and
// fullwidth characters and emoji two, combining marks and other characters of no width none.
qsizetype columnsOf(QStringView text);
