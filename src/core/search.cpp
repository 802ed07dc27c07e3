#include "core/search.h"

static bool holdsLineByte(QByteArrayView key)
{
    return key.contains(';') || key.contains('\r') || key.contains('\n');
}

QString searchBoxText(QString typed)
{
    for (QChar &c : typed)
        c = c.toUpper();
    return typed;
}

static bool endsALine(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

QString textForSearchBox(QStringView text, qsizetype length)
{
    QString line;
    for (qsizetype i = 0; i < text.size() && !endsALine(text[i]); ++i) {
        const qsizetype units = text[i].isHighSurrogate() ? 2 : 1;
        if (line.size() + units > length)
            break;
        if (text[i].category() != QChar::Other_Control)
            line.append(text.mid(i, units));
        i += units - 1;
    }
    return searchBoxText(line);
}

std::optional<QByteArray> searchKey(const QString &searchText, TextEncoding encoding)
{
    QByteArray key = encodeText(searchText, encoding);
    if (holdsLineByte(key) || decodeText(key, encoding) != searchText)
        return std::nullopt;
    return key;
}
