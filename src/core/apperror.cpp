/*
 * Carries error messages as exceptions and words them for display; the UTF-8 copy is a member so
 * that the pointer from what() lives as long as the error.
 */
#include "core/apperror.h"

#include <QCoreApplication>
#include <QDir>

AppError::AppError(const QString &message) : m_message(message), m_utf8(message.toUtf8()) { }

AppError fileError(const QString &message, const QString &path)
{
    return AppError(message.arg(QDir::toNativeSeparators(path)));
}

QString errorBoxText(const QString &message)
{
    // "Done" and "Done?" gain a ".", while "Done." and "Done!" stay, as the code of "!" is 33 and
    // that of "." is 46.
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

QString messageOf(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const AppError &appError) {
        // Caught before its base class, whose branch would decode the UTF-8 of what() in the local
        // encoding.
        return appError.message();
    } catch (const std::exception &other) {
        return QString::fromLocal8Bit(other.what());
    } catch (...) {
        return QCoreApplication::translate("AppError", "Unknown error");
    }
}
