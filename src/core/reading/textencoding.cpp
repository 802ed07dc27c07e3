#include "core/reading/textencoding.h"

#include "core/reading/windows1252.h"

#include <QStringDecoder>

#include <algorithm>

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
