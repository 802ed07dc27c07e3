#include "widgets/application.h"

#include "core/apperror.h"

#include <QMessageBox>

static void showMessageBox(const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box.exec();
}

static ErrorBoxPresenter &errorBoxPresenter()
{
    static ErrorBoxPresenter presenter = showMessageBox;
    return presenter;
}

void setErrorBoxPresenter(ErrorBoxPresenter presenter)
{
    errorBoxPresenter() = presenter ? std::move(presenter) : showMessageBox;
}

static QString messageOf(const std::exception &error)
{
    if (const auto *appError = dynamic_cast<const AppError *>(&error))
        return appError->message();
    return QString::fromLocal8Bit(error.what());
}

void showErrorBox(const std::exception &error)
{
    errorBoxPresenter()(QApplication::applicationDisplayName(), errorBoxText(messageOf(error)));
}

// The application's name, not its display name: Qt appends a display name to every window's
// caption, and the main window's caption is "Glosk" alone.
Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Acronym"));
    // Docks and task bars match the windows to glosk.desktop by this name on Wayland.
    setDesktopFileName(QStringLiteral("glosk"));
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        showErrorBox(error);
        return false;
    }
}
