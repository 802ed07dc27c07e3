#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The characters that end a folder in a path on this system.
#if defined(Q_OS_WIN)
inline constexpr QStringView PathDelimiters = u"\\:/";
#else
inline constexpr QStringView PathDelimiters = u"/";
#endif

// The generic data folders, in the order the XDG base directory rules give them: the user's own
// (XDG_DATA_HOME, by default ~/.local/share), then the system's (XDG_DATA_DIRS, by default
// /usr/local/share:/usr/share). An unset or empty variable gives its default; a relative path in
// either is ignored, so a relative XDG_DATA_HOME gives the default as well.
QStringList genericDataFolders(const QString &dataHome, const QString &dataDirs,
                               const QString &homeFolder);

// The generic data folders of this system: on Windows the user's and the machine's
// application-data folders, elsewhere the XDG folders from this process's environment.
QStringList genericDataFolders();

// The user's settings folder: on Windows the roaming application-data folder (%APPDATA%),
// elsewhere XDG_CONFIG_HOME, by default ~/.config; a relative XDG_CONFIG_HOME gives the default.
QString userSettingsFolder(const QString &configHome, const QString &homeFolder);
QString userSettingsFolder();
