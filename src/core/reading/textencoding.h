#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringConverter>

#include <optional>

// A data file holds UTF-8 when all of its text is valid UTF-8, else Windows-1252 (the Windows
// code page such files were written in).
enum class TextEncoding { Utf8, Windows1252 };

TextEncoding encodingOf(QByteArrayView text);

// Whether the byte continues a UTF-8 character rather than begins one.
inline bool isUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Where a piece of a text cuts characters, so that pieces read apart can be checked as UTF-8 each
// on its own: the bytes at its start that end a character begun before it (at most 3 continuation
// bytes; more are no UTF-8 and are left to the piece), and those at its end that begin a character
// it does not finish. The text is UTF-8 when each piece is between its cuts and each cut character,
// the end of one piece and the start of the next, is too.
struct Utf8Cuts
{
    qsizetype leading = 0;
    qsizetype trailing = 0;
};

Utf8Cuts utf8CutsOf(QByteArrayView piece);

// Checks the characters that pieces cut, piece by piece in order: each is UTF-8 once the bytes it
// has in the pieces it lies across are put together.
class Utf8CutCheck
{
public:
    // A piece's cuts; `wholePiece` when the leading one is all of the piece.
    void addPiece(QByteArrayView leading, QByteArrayView trailing, bool wholePiece);
    // Whether the cut characters were UTF-8, up to the text's end, where none may be left open.
    bool valid() const { return m_valid && m_open.isEmpty(); }

private:
    QByteArray m_open;
    bool m_valid = true;
};

// UTF-8 text may begin with a byte-order mark (EF BB BF), which is no character of the text.
inline bool startsWithUtf8Mark(QByteArrayView text)
{
    return text.startsWith("\xEF\xBB\xBF");
}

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
