#include "search.h"

std::optional<QByteArray> searchKey(const QString &searchText, TextEncoding encoding)
{
    QByteArray key = encodeText(searchText, encoding);
    if (decodeText(key, encoding) != searchText)
        return std::nullopt;
    return key;
}
