#include "system/runningmark.h"

#include <QtGlobal>

#if defined(Q_OS_WIN)
#if !defined(NOMINMAX)
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// In the user's own session, so that another user's Glosk does not count.
static const wchar_t RunningMarkName[] = L"Local\\Glosk.Running";

RunningMark::RunningMark() : m_handle(CreateMutexW(nullptr, FALSE, RunningMarkName)) { }

RunningMark::~RunningMark()
{
    if (m_handle)
        CloseHandle(m_handle);
}

#else

RunningMark::RunningMark() = default;
RunningMark::~RunningMark() = default;

#endif
