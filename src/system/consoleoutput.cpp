#include "system/consoleoutput.h"

#include <algorithm>
#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>

// A program without a console of its own (glosk.exe) has no standard streams unless they were
// redirected; it writes to the console of the command that started it, if that has one (once
// attached to it for one stream, the other is attached already).
static bool attachToParentsConsole()
{
    return AttachConsole(ATTACH_PARENT_PROCESS) || GetLastError() == ERROR_ACCESS_DENIED;
}

static HANDLE handleOf(StandardStream stream)
{
    const DWORD which = stream == StandardStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE;
    HANDLE handle = GetStdHandle(which);
    if (handle == nullptr && attachToParentsConsole()) {
        handle = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, 0, nullptr);
        SetStdHandle(which, handle);
    }
    return handle;
}

bool isTerminal(StandardStream stream)
{
    DWORD mode = 0;
    return GetConsoleMode(handleOf(stream), &mode) != 0;
}

static bool writeToConsole(HANDLE console, const QString &text)
{
    const auto *characters = reinterpret_cast<const wchar_t *>(text.utf16());
    qsizetype left = text.size();
    while (left > 0) {
        DWORD written = 0;
        const auto step = DWORD(std::min<qsizetype>(left, 16 * 1024));
        if (!WriteConsoleW(console, characters, step, &written, nullptr) || written == 0)
            return false;
        characters += written;
        left -= written;
    }
    return true;
}
#else
#include <unistd.h>

bool isTerminal(StandardStream stream)
{
    return isatty(stream == StandardStream::Output ? STDOUT_FILENO : STDERR_FILENO) == 1;
}
#endif

static std::FILE *fileOf(StandardStream stream)
{
    return stream == StandardStream::Output ? stdout : stderr;
}

bool writeText(StandardStream stream, const QString &text)
{
#ifdef Q_OS_WIN
    if (isTerminal(stream))
        return writeToConsole(handleOf(stream), text);
#endif
    const QByteArray bytes = text.toUtf8();
    std::FILE *file = fileOf(stream);
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file) == size_t(bytes.size())
           && std::fflush(file) == 0;
}
