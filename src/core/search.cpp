/*
 * Prepares typed text for comparison with the bytes of cells.
 */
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

std::optional<QByteArray> searchKey(const QString &searchText, TextEncoding encoding)
{
    QByteArray key = encodeText(searchText, encoding);
    // Decoding the key again must give the same text; a lone surrogate, for one, does not survive
    // UTF-8.
    if (holdsLineByte(key) || decodeText(key, encoding) != searchText)
        return std::nullopt;
    return key;
}
