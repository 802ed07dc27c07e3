/*
 * Asks the system for the path of the running module, and falls back on argv0, made absolute from
 * the current folder, when the answer is empty.
 */
#include "system/executablepath.h"

#include <QFileInfo>

#if defined(Q_OS_WIN)
#if !defined(NOMINMAX)
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <string>
#include <windows.h>

static QString runningModulePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        // A length equal to the buffer's size means that the path was cut short, so the buffer
        // doubles, from 260 characters to 520 and on, until the path fits.
        if (length < path.size()) {
            path.resize(length);
            return QFileInfo(QString::fromStdWString(path)).absoluteFilePath();
        }
        path.resize(2 * path.size());
    }
}
#elif defined(Q_OS_LINUX)
static QString runningModulePath()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}
#else
static QString runningModulePath()
{
    return {};
}
#endif

QString executableFilePath(const char *argv0)
{
    const QString running = runningModulePath();
    if (!running.isEmpty())
        return running;
    return QFileInfo(QString::fromLocal8Bit(argv0)).absoluteFilePath();
}
