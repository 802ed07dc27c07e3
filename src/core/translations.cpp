#include "core/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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

void loadTranslations(QCoreApplication &application)
{
    for (const QString &uiLanguage : QLocale::system().uiLanguages()) {
        const QLocale language(uiLanguage);
        if (language.language() == QLocale::English)
            return;
        auto *glosk = new QTranslator(&application);
        if (!loadTranslation(*glosk, QStringLiteral("glosk"), language, QStringLiteral(":/i18n"))) {
            delete glosk;
            continue;
        }
        QCoreApplication::installTranslator(glosk);
        auto *qt = new QTranslator(&application);
        if (loadTranslation(*qt, QStringLiteral("qtbase"), language, qtTranslationsFolder()))
            QCoreApplication::installTranslator(qt);
        return;
    }
}
