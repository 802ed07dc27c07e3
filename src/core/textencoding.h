#pragma once

#include <QByteArrayView>
#include <QString>

// A data file holds UTF-8 when all of its text is valid UTF-8, else Windows-1252 (the Windows
// code page such files were written in).
enum class TextEncoding { Utf8, Windows1252 };

TextEncoding encodingOf(QByteArrayView text);

QString decodeText(QByteArrayView bytes, TextEncoding encoding);
QByteArray encodeText(const QString &text, TextEncoding encoding);

// The number of bytes that hold the first `characters` characters of `bytes` (all of them when
// there are fewer); a character is never split.
qsizetype prefixLength(QByteArrayView bytes, qsizetype characters, TextEncoding encoding);
