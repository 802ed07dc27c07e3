#pragma once

#include <QFileInfo>
#include <QString>

// Whether two paths name the same file as the file system sees it: on Windows, whose file systems
// ignore case, GLOSK.DAT is glosk.dat. Two empty paths are the same: no file at all.
inline bool isSameFile(const QString &path, const QString &other)
{
    if (path.isEmpty() || other.isEmpty())
        return path == other;
    return QFileInfo(path) == QFileInfo(other);
}
