#include "core/reading/textencoding.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

// Windows-1252, the Windows code page that older data files were written in: Latin-1 but for
// 0x80 to 0x9F, which hold the euro sign, typographic quotes and a few letters. The five bytes
// the code page leaves unassigned stand for the control characters of the same codes, so every
// byte reads as one character and back. Glosk has its own table: QStringDecoder has no
// Windows-1252 without ICU, which the Windows build lacks.

static constexpr char SubstituteByte = '\x1A';

// The characters of 0x80 to 0x9F; the rest of the code page is Latin-1.
static constexpr std::array<char16_t, 32> HighControlRange{
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

static constexpr std::array<char16_t, 256> characterTable()
{
    std::array<char16_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[size_t(byte)] = char16_t(byte);
    for (size_t i = 0; i < HighControlRange.size(); ++i)
        table[0x80 + i] = HighControlRange[i];
    return table;
}

static constexpr std::array<char16_t, 256> CharacterOf = characterTable();

static QString decodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char byte : bytes)
        *out++ = CharacterOf[static_cast<unsigned char>(byte)];
    return text;
}

static char byteOf(char16_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return char(character);
    const auto *found = std::find(HighControlRange.begin(), HighControlRange.end(), character);
    if (found == HighControlRange.end())
        return SubstituteByte;
    return char(0x80 + (found - HighControlRange.begin()));
}

// A character the code page lacks becomes the substitute byte 0x1A, and so does each half of a
// character outside the Basic Multilingual Plane.
static QByteArray encodeWindows1252(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar character : text)
        *out++ = byteOf(character.unicode());
    return bytes;
}

// How many bytes a character that begins with this byte has, by the byte alone.
static qsizetype utf8LengthOf(char lead)
{
    const auto byte = static_cast<unsigned char>(lead);
    return byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
}

Utf8Cuts utf8CutsOf(QByteArrayView piece)
{
    constexpr qsizetype MostCut = 3;
    Utf8Cuts cuts;
    while (cuts.leading < std::min(MostCut, piece.size())
           && isUtf8Continuation(piece[cuts.leading]))
        ++cuts.leading;
    if (cuts.leading == MostCut && cuts.leading < piece.size()
        && isUtf8Continuation(piece[MostCut]))
        cuts.leading = 0;
    for (qsizetype back = 1; back <= std::min(MostCut, piece.size() - cuts.leading); ++back) {
        const char byte = piece[piece.size() - back];
        if (isUtf8Continuation(byte))
            continue;
        cuts.trailing = utf8LengthOf(byte) > back ? back : 0;
        break;
    }
    return cuts;
}

void Utf8CutCheck::addPiece(QByteArrayView leading, QByteArrayView trailing, bool wholePiece)
{
    m_open += leading;
    if (wholePiece && !m_open.isEmpty() && m_open.size() < utf8LengthOf(m_open.front()))
        return;
    m_valid = m_valid && m_open.isValidUtf8();
    m_open = trailing.toByteArray();
}

TextEncoding encodingOf(QByteArrayView text)
{
    return text.isValidUtf8() ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

std::optional<QStringConverter::Encoding> utf16OrderOf(QByteArrayView text)
{
    if (text.startsWith("\xFF\xFE"))
        return QStringConverter::Utf16LE;
    if (text.startsWith("\xFE\xFF"))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

QByteArray utf16AsUtf8(QByteArrayView text, QStringConverter::Encoding order)
{
    const QString decoded = QStringDecoder(order, QStringConverter::Flag::ConvertInitialBom)(
            text.sliced(std::min<qsizetype>(2, text.size())));
    return "\xEF\xBB\xBF" + decoded.toUtf8();
}

QString decodeText(QByteArrayView bytes, TextEncoding encoding)
{
    // A byte-order mark inside the text is a character of a cell (the file's own was dropped).
    if (encoding == TextEncoding::Utf8)
        return QStringDecoder(QStringConverter::Utf8,
                              QStringConverter::Flag::ConvertInitialBom)(bytes);
    return decodeWindows1252(bytes);
}

QByteArray encodeText(const QString &text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return text.toUtf8();
    return encodeWindows1252(text);
}

qsizetype prefixLength(QByteArrayView bytes, qsizetype characters, TextEncoding encoding)
{
    if (encoding == TextEncoding::Windows1252 || bytes.size() <= characters)
        return std::min(bytes.size(), characters);
    qsizetype started = 0;
    for (qsizetype pos = 0; pos < bytes.size(); ++pos) {
        if (!isUtf8Continuation(bytes[pos]) && started++ == characters)
            return pos;
    }
    return bytes.size();
}
