#include "widgets/application.h"

#include "core/apperror.h"
#include "core/translations.h"

#include <QMessageBox>

void showErrorBox(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                    errorBoxText(message), QMessageBox::Ok);
    box.exec();
}

// The application's name, not its display name: Qt appends a display name to every window's
// caption, and the main window's caption is "Glosk" alone.
Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Acronym"));
    // The windows' app id on Wayland, by which docks, task bars and GNOME Shell match them to the
    // desktop entry: the entry's name.
    setDesktopFileName(QStringLiteral(GLOSK_APP_ID));
    loadTranslations(*this);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &) {
        showErrorBox(messageOf(std::current_exception()));
        return false;
    }
}
