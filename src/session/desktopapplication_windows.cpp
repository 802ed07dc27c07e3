#include "session/desktopapplication.h"
#include "session/sessionbuscheck.h"

#include <QCryptographicHash>
#include <QThread>

#include <chrono>
#include <string>
#include <windows.h>

// The one running Glosk of a session and its data files: the first start holds a mutex named for
// them in the session's own namespace (so that two starts at once cannot both be first), and has
// a message-only window of that name, which a later start finds and asks with WM_COPYDATA, the
// ask in its number. That start lets the running Glosk come forward, as Windows lets only a
// program the user has just used take the foreground.

static constexpr wchar_t WindowClass[] = L"Glosk.Application";
static constexpr int GloskAnswerMilliseconds = 5000;
static constexpr int WindowWaitMilliseconds = 5000;

SessionBusCheck::SessionBusCheck() = default;

bool SessionBusCheck::answers(std::chrono::steady_clock::time_point)
{
    return false;
}

// The data files' paths, which may be longer than a name may be, as a name of their own.
static std::wstring nameOf(const QStringList &dataFiles)
{
    const QByteArray hash
            = QCryptographicHash::hash(dataFiles.join(u'\n').toUtf8(), QCryptographicHash::Sha256)
                      .toHex();
    return (QStringLiteral("Glosk.Application.") + QString::fromLatin1(hash)).toStdWString();
}

static LRESULT CALLBACK answerStart(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_COPYDATA)
        return DefWindowProcW(window, message, wParam, lParam);
    auto *application
            = reinterpret_cast<DesktopApplication *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    const auto *data = reinterpret_cast<const COPYDATASTRUCT *>(lParam);
    if (!application
        || (data->dwData != DesktopApplication::ComeForward
            && data->dwData != DesktopApplication::LookUpTheSelection))
        return FALSE;
    application->ask({DesktopApplication::Ask(data->dwData), {}, {}, {}});
    return TRUE;
}

static HWND makeWindow(DesktopApplication *application, const std::wstring &name)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = answerStart;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = WindowClass;
    RegisterClassW(&windowClass);
    const HWND window = CreateWindowExW(0, WindowClass, name.c_str(), 0, 0, 0, 0, 0, HWND_MESSAGE,
                                        nullptr, windowClass.hInstance, nullptr);
    if (window)
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(application));
    return window;
}

DesktopApplication::DesktopApplication(SessionBusCheck &, QStringList dataFiles, QObject *parent)
    : QObject(parent), m_dataFiles(std::move(dataFiles))
{
    const std::wstring name = nameOf(m_dataFiles);
    m_firstMark = CreateMutexW(nullptr, FALSE, (L"Local\\" + name).c_str());
    if (m_firstMark && GetLastError() != ERROR_ALREADY_EXISTS)
        m_window = makeWindow(this, name);
}

DesktopApplication::~DesktopApplication()
{
    if (m_window)
        DestroyWindow(HWND(m_window));
    if (m_firstMark)
        CloseHandle(m_firstMark);
}

// The first start may still be making its window.
static HWND runningGlosk(const std::wstring &name)
{
    const auto deadline
            = std::chrono::steady_clock::now() + std::chrono::milliseconds(WindowWaitMilliseconds);
    while (true) {
        if (const HWND window = FindWindowExW(HWND_MESSAGE, nullptr, WindowClass, name.c_str()))
            return window;
        if (std::chrono::steady_clock::now() >= deadline)
            return nullptr;
        QThread::msleep(10);
    }
}

bool DesktopApplication::handOver(Ask ask)
{
    if (m_window || !m_firstMark)
        return false;
    const std::wstring name = nameOf(m_dataFiles);
    const HWND running = runningGlosk(name);
    if (!running) {
        m_window = makeWindow(this, name);
        return false;
    }
    DWORD process = 0;
    GetWindowThreadProcessId(running, &process);
    AllowSetForegroundWindow(process);
    COPYDATASTRUCT data{ULONG_PTR(ask), 0, nullptr};
    DWORD_PTR answer = FALSE;
    const bool answered = SendMessageTimeoutW(running, WM_COPYDATA, 0, LPARAM(&data),
                                              SMTO_ABORTIFHUNG, GloskAnswerMilliseconds, &answer);
    if (answered && answer == TRUE)
        return true;
    m_window = makeWindow(this, name);
    return false;
}
