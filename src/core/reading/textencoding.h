#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringConverter>

#include <optional>

// A data file holds UTF-8 when all of its text is valid UTF-8, else Windows-1252 (the Windows
// code page such files were written in).
enum class TextEncoding { Utf8, Windows1252 };

TextEncoding encodingOf(QByteArrayView text);

// A text that begins with a UTF-16 byte-order mark is UTF-16 (FF FE little-endian, FE FF
// big-endian), as Windows writes "Unicode" text files; it is read as UTF-8.
std::optional<QStringConverter::Encoding> utf16OrderOf(QByteArrayView text);
// The UTF-16 text as UTF-8, its own byte-order mark made a UTF-8 one, so that a mark after it, as
// in any text, is a character of the text; a unit that is no character, such as half of a pair
// cut off at the end, becomes U+FFFD.
QByteArray utf16AsUtf8(QByteArrayView text, QStringConverter::Encoding order);

QString decodeText(QByteArrayView bytes, TextEncoding encoding);
QByteArray encodeText(const QString &text, TextEncoding encoding);

// The number of bytes that hold the first `characters` characters of `bytes` (all of them when
// there are fewer); a character is never split.
qsizetype prefixLength(QByteArrayView bytes, qsizetype characters, TextEncoding encoding);
