#pragma once

#include "sanitizers.h"

#include <QFile>
#include <QtGlobal>

#if defined(Q_OS_LINUX)
#include <sys/resource.h>
#endif

// GLOSK_LIMITS_ADDRESS_SPACE where a test can limit it: on Linux, without the address sanitizer.
#if defined(Q_OS_LINUX) && !defined(GLOSK_SANITIZED)
#define GLOSK_LIMITS_ADDRESS_SPACE
#endif

// The process's address space limited to what it has and a little more (RLIMIT_AS), as
// `ulimit -v`, `prlimit --as` or systemd's LimitAS= limit it, while it lives; Linux only.
class AddressSpaceLimit
{
public:
    explicit AddressSpaceLimit(qint64 moreBytes)
    {
#if defined(Q_OS_LINUX)
        getrlimit(RLIMIT_AS, &m_before);
        rlimit limited = m_before;
        limited.rlim_cur = rlim_t(addressSpaceInUse() + moreBytes);
        setrlimit(RLIMIT_AS, &limited);
#else
        Q_UNUSED(moreBytes);
#endif
    }
    ~AddressSpaceLimit()
    {
#if defined(Q_OS_LINUX)
        setrlimit(RLIMIT_AS, &m_before);
#endif
    }

#if defined(Q_OS_LINUX)
    // The address space the process holds, as the limit counts it.
    static qint64 addressSpaceInUse()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        status.open(QIODevice::ReadOnly);
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmSize:"))
                return line.mid(7).trimmed().split(' ').constFirst().toLongLong() * 1024;
        }
        return 0;
    }

private:
    rlimit m_before{};
#endif
};
