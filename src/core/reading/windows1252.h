#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Windows-1252, the Windows code page that older data files were written in: Latin-1 but for
// 0x80 to 0x9F, which hold the euro sign, typographic quotes and a few letters. The five bytes
// the code page leaves unassigned stand for the control characters of the same codes, so every
// byte reads as one character and back. Glosk has its own table: QStringDecoder has no
// Windows-1252 without ICU, which the Windows build lacks.

QString decodeWindows1252(QByteArrayView bytes);

// A character the code page lacks becomes the substitute byte 0x1A, and so does each half of a
// character outside the Basic Multilingual Plane.
QByteArray encodeWindows1252(QStringView text);
