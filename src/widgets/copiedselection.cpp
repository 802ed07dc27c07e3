#include "widgets/copiedselection.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QList>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstring>
#include <utility>
#include <windows.h>

namespace {

constexpr int StepMilliseconds = 10;
constexpr int KeysUpMilliseconds = 1000;
constexpr int CopyMilliseconds = 500;

struct ClipboardFormat
{
    UINT format = 0;
    QByteArray data;
};

// The clipboard's formats that are memory, which can be put back as they were: not those that
// are handles of the graphics system (bitmaps, metafiles, palettes, an owner's drawing), which
// Windows makes again from their memory formats.
bool isMemory(UINT format)
{
    switch (format) {
    case CF_BITMAP:
    case CF_METAFILEPICT:
    case CF_PALETTE:
    case CF_ENHMETAFILE:
    case CF_OWNERDISPLAY:
    case CF_DSPBITMAP:
    case CF_DSPMETAFILEPICT:
    case CF_DSPENHMETAFILE:
        return false;
    default:
        return !(format >= CF_GDIOBJFIRST && format <= CF_GDIOBJLAST)
               && !(format >= CF_PRIVATEFIRST && format <= CF_PRIVATELAST);
    }
}

// Qt's clipboard keeps only the formats it knows of: the clipboard is saved format by format.
QList<ClipboardFormat> saveClipboard(HWND owner)
{
    QList<ClipboardFormat> saved;
    if (!OpenClipboard(owner))
        return saved;
    for (UINT format = EnumClipboardFormats(0); format != 0;
         format = EnumClipboardFormats(format)) {
        if (!isMemory(format))
            continue;
        const HANDLE memory = GetClipboardData(format);
        const void *bytes = memory ? GlobalLock(memory) : nullptr;
        if (!bytes)
            continue;
        saved.append({format,
                      QByteArray(static_cast<const char *>(bytes), qsizetype(GlobalSize(memory)))});
        GlobalUnlock(memory);
    }
    CloseClipboard();
    return saved;
}

void restoreClipboard(HWND owner, const QList<ClipboardFormat> &saved)
{
    if (!OpenClipboard(owner))
        return;
    EmptyClipboard();
    for (const ClipboardFormat &kept : saved) {
        const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, SIZE_T(kept.data.size()));
        void *bytes = memory ? GlobalLock(memory) : nullptr;
        if (!bytes)
            continue;
        std::memcpy(bytes, kept.data.constData(), size_t(kept.data.size()));
        GlobalUnlock(memory);
        if (!SetClipboardData(kept.format, memory))
            GlobalFree(memory);
    }
    CloseClipboard();
}

bool keysDown()
{
    for (const int key : {VK_CONTROL, VK_MENU, VK_SHIFT, VK_LWIN, VK_RWIN}) {
        if (GetAsyncKeyState(key) & 0x8000)
            return true;
    }
    return false;
}

void pressCtrlC()
{
    std::array<INPUT, 4> keys{};
    const std::array<std::pair<WORD, DWORD>, 4> strokes{
            {{VK_CONTROL, 0}, {'C', 0}, {'C', KEYEVENTF_KEYUP}, {VK_CONTROL, KEYEVENTF_KEYUP}}};
    for (size_t i = 0; i < keys.size(); ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = strokes[i].first;
        keys[i].ki.dwFlags = strokes[i].second;
    }
    SendInput(UINT(keys.size()), keys.data(), sizeof(INPUT));
}

// One copy, in steps on the window's thread: the keys up, Ctrl+C, the clipboard's change.
class SelectionCopy : public QObject
{
public:
    SelectionCopy(QWidget *window, SelectionTaker copied)
        : QObject(window), m_owner(HWND(window->winId())), m_copied(std::move(copied))
    {
        const HWND focused = GetForegroundWindow();
        DWORD process = 0;
        if (focused)
            GetWindowThreadProcessId(focused, &process);
        if (!focused || process == GetCurrentProcessId()) {
            finish({});
            return;
        }
        connect(&m_steps, &QTimer::timeout, this, &SelectionCopy::waitForKeysUp);
        m_steps.start(StepMilliseconds);
    }

private:
    void waitForKeysUp()
    {
        m_waited += StepMilliseconds;
        if (!keysDown())
            copy();
        else if (m_waited >= KeysUpMilliseconds)
            finish({});
    }

    void copy()
    {
        m_saved = saveClipboard(m_owner);
        m_sequence = GetClipboardSequenceNumber();
        m_waited = 0;
        m_steps.disconnect(this);
        connect(&m_steps, &QTimer::timeout, this, &SelectionCopy::waitForCopy);
        pressCtrlC();
    }

    // A program puts its formats on the clipboard one after another: the text is read a step
    // after the first change, and again while the clipboard is still being written.
    void waitForCopy()
    {
        m_waited += StepMilliseconds;
        const bool timeOver = m_waited >= CopyMilliseconds;
        if (!m_changed) {
            m_changed = GetClipboardSequenceNumber() != m_sequence;
            if (!m_changed && timeOver)
                finish({});
            return;
        }
        const QString text = QGuiApplication::clipboard()->text();
        if (text.isEmpty() && !timeOver)
            return;
        restoreClipboard(m_owner, m_saved);
        finish(text);
    }

    void finish(const QString &text)
    {
        m_steps.stop();
        deleteLater();
        std::exchange(m_copied, {})(text);
    }

    HWND m_owner;
    SelectionTaker m_copied;
    QTimer m_steps;
    int m_waited = 0;
    DWORD m_sequence = 0;
    bool m_changed = false;
    QList<ClipboardFormat> m_saved;
};

} // namespace

void copySelection(QWidget *window, SelectionTaker copied)
{
    new SelectionCopy(window, std::move(copied));
}
