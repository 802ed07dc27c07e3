#include "system/runningmark.h"

#include <QtGlobal>

#if defined(Q_OS_WIN)
#include "runningmarkname.h"

#include <windows.h>

// In the user's own session, so that another user's Glosk does not count.
RunningMark::RunningMark() : m_handle(CreateMutexW(nullptr, FALSE, GLOSK_RUNNING_MARK)) { }

RunningMark::~RunningMark()
{
    if (m_handle)
        CloseHandle(m_handle);
}

#else

RunningMark::RunningMark() = default;
RunningMark::~RunningMark() = default;

#endif
