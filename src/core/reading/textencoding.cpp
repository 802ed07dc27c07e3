#include "core/reading/textencoding.h"

#include "core/reading/windows1252.h"

#include <QStringDecoder>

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

static bool isUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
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
