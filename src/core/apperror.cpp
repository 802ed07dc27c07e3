#include "core/apperror.h"

AppError::AppError(const QString &message) : m_message(message), m_utf8(message.toUtf8()) { }

QString errorBoxText(const QString &message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}
