#include "core/search.h"

static bool holdsLineByte(QByteArrayView key)
{
    return key.contains(';') || key.contains('\r') || key.contains('\n');
}

std::optional<QByteArray> searchKey(const QString &searchText, TextEncoding encoding)
{
    QByteArray key = encodeText(searchText, encoding);
    if (holdsLineByte(key) || decodeText(key, encoding) != searchText)
        return std::nullopt;
    return key;
}
