/*
 * Works out where shared data and the user's settings live. The overloads that take strings hold
 * the XDG rules and read no environment themselves; those without parameters fetch the variables
 * and the home folder and hand them over, except on Windows, where Qt or APPDATA gives the folders
 * directly.
 */
#include "system/datafolders.h"

#include <QDir>
#include <QStandardPaths>

static bool isAbsolute(const QString &path)
{
    return path.startsWith(u'/');
}

QStringList genericDataFolders(const QString &dataHome, const QString &dataDirs,
                               const QString &homeFolder)
{
    QStringList folders{isAbsolute(dataHome)
                                ? QDir::cleanPath(dataHome)
                                : QDir::cleanPath(homeFolder + QStringLiteral("/.local/share"))};
    // The defaults stand in for an empty value alone: ":" or a list of relative paths is not
    // empty, and leaves just the user's folder.
    const QStringList systemFolders = dataDirs.isEmpty()
                                              ? QStringList{QStringLiteral("/usr/local/share"),
                                                            QStringLiteral("/usr/share")}
                                              : dataDirs.split(u':', Qt::SkipEmptyParts);
    for (const QString &folder : systemFolders) {
        // Cleaning comes before comparing so that spellings of one folder match: with /usr/share
        // as data home, an entry /usr/share/ is dropped.
        if (isAbsolute(folder) && !folders.contains(QDir::cleanPath(folder)))
            folders.append(QDir::cleanPath(folder));
    }
    return folders;
}

QStringList genericDataFolders()
{
#if defined(Q_OS_WIN)
    // AppData\Local and ProgramData; Qt lists the executable's own folder after them, which is
    // looked in first anyway.
    return QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation).mid(0, 2);
#else
    return genericDataFolders(qEnvironmentVariable("XDG_DATA_HOME"),
                              qEnvironmentVariable("XDG_DATA_DIRS"), QDir::homePath());
#endif
}

QString userSettingsFolder(const QString &configHome, const QString &homeFolder)
{
    return isAbsolute(configHome) ? QDir::cleanPath(configHome)
                                  : QDir::cleanPath(homeFolder + QStringLiteral("/.config"));
}

QString userSettingsFolder()
{
#if defined(Q_OS_WIN)
    return QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
#else
    return userSettingsFolder(qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath());
#endif
}
