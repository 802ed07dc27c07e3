/*
 * Converts between Windows-1252 bytes and UTF-16 text one unit at a time, so input and output have
 * equal lengths. Decoding indexes a table built at compile time; encoding tests ranges, then
 * searches the 32 exceptions.
 */
#include "core/reading/windows1252.h"

#include <algorithm>
#include <array>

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
    // Must follow the Latin-1 fill, which would otherwise overwrite these entries: 0x85 takes
    // index 5, U+2026.
    for (size_t i = 0; i < HighControlRange.size(); ++i)
        table[0x80 + i] = HighControlRange[i];
    return table;
}

static constexpr std::array<char16_t, 256> CharacterOf = characterTable();

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    // Plain char may be signed, so without the cast bytes from 0x80 could give a negative index.
    for (const char byte : bytes)
        *out++ = CharacterOf[static_cast<unsigned char>(byte)];
    return text;
}

static char byteOf(char16_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return char(character);
    // U+0081 is found at index 1 and gives 0x81, but U+0080 is not in the range and is
    // substituted.
    const auto *found = std::find(HighControlRange.begin(), HighControlRange.end(), character);
    if (found == HighControlRange.end())
        return SubstituteByte;
    return char(0x80 + (found - HighControlRange.begin()));
}

QByteArray encodeWindows1252(QStringView text)
{
    // Left uninitialized because the loop writes every byte.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar character : text)
        *out++ = byteOf(character.unicode());
    return bytes;
}
