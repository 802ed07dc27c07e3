#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// An error that ends the event handler it is raised in; the application shows its message in the
// error box and runs on.
class AppError : public std::exception
{
public:
    explicit AppError(const QString &message);

    QString message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// An error about a file: the message with "%1" replaced by the file's path, written as the system
// writes paths (with "\\" on Windows).
AppError fileError(const QString &message, const QString &path);

// The error box's text for a message: the message with a "." appended, unless it is empty or its
// last character's code is not above that of ".".
QString errorBoxText(const QString &message);

// What an error says: an AppError's message, another error's own text, or that the error is
// unknown.
QString messageOf(const std::exception_ptr &error);
