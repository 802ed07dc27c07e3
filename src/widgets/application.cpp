#include "widgets/application.h"

#include "core/apperror.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

void showErrorBox(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                    errorBoxText(message), QMessageBox::Ok);
    box.exec();
}

// Loads the translation of the name for the language, such as glosk_de for German, from the folder;
// a regional one first where there is one (glosk_de_AT for Austrian German).
static bool loadTranslation(QTranslator &translator, const QString &name, const QLocale &language,
                            const QString &folder)
{
    return translator.load(name + u'_' + language.name(), folder);
}

// Qt's translations where Qt is installed, or else in translations/ beside the program, where the
// Windows release puts them.
static QString qtTranslationsFolder()
{
    const QString installed = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (QDir(installed).exists())
        return installed;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"));
}

// Glosk's texts, and Qt's own with them, in the first of the user's languages that Glosk speaks;
// English, the texts' own language, when none comes before it or a translation cannot be read.
void Application::loadTranslations()
{
    for (const QString &uiLanguage : QLocale::system().uiLanguages()) {
        const QLocale language(uiLanguage);
        if (language.language() == QLocale::English)
            return;
        auto *glosk = new QTranslator(this);
        if (!loadTranslation(*glosk, QStringLiteral("glosk"), language, QStringLiteral(":/i18n"))) {
            delete glosk;
            continue;
        }
        installTranslator(glosk);
        auto *qt = new QTranslator(this);
        if (loadTranslation(*qt, QStringLiteral("qtbase"), language, qtTranslationsFolder()))
            installTranslator(qt);
        return;
    }
}

// The application's name, not its display name: Qt appends a display name to every window's
// caption, and the main window's caption is "Glosk" alone.
Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Acronym"));
    // Docks and task bars match the windows to glosk.desktop by this name on Wayland.
    setDesktopFileName(QStringLiteral("glosk"));
    loadTranslations();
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
