/*
 * Opens a regular file for reading and owns its handle until it is closed or moved away. The
 * constructor reports failure through the state: NotAFile where the path leads to no regular file,
 * CannotOpen where the system refuses for another reason. With the state Open, readAt() fetches
 * bytes by offset and version() takes the size and times, both from the handle rather than the
 * path, so they stay with the same file even if another is put in its place.
 */
#include "system/readonlyfile.h"

#include <QFile>

#include <utility>

#if defined(Q_OS_WIN)
#include <algorithm>
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// The source is left with no handle and the state NotAFile, so the handle keeps a single owner and
// is closed once.
ReadOnlyFile::ReadOnlyFile(ReadOnlyFile &&other) noexcept
    : m_path(std::move(other.m_path)), m_state(std::exchange(other.m_state, State::NotAFile)),
      m_lastWritten(std::move(other.m_lastWritten)),
#if defined(Q_OS_WIN)
      m_handle(std::exchange(other.m_handle, nullptr))
#else
      m_descriptor(std::exchange(other.m_descriptor, -1))
#endif
{ }

ReadOnlyFile &ReadOnlyFile::operator=(ReadOnlyFile &&other) noexcept
{
    // The file held until now is closed first, or its handle would leak. Without the self check,
    // assigning a file to itself would close it.
    if (this != &other) {
        close();
        m_path = std::move(other.m_path);
        m_state = std::exchange(other.m_state, State::NotAFile);
        m_lastWritten = std::move(other.m_lastWritten);
#if defined(Q_OS_WIN)
        m_handle = std::exchange(other.m_handle, nullptr);
#else
        m_descriptor = std::exchange(other.m_descriptor, -1);
#endif
    }
    return *this;
}

ReadOnlyFile::~ReadOnlyFile()
{
    close();
}

#if defined(Q_OS_WIN)

static bool isMissing(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
           || error == ERROR_INVALID_NAME || error == ERROR_CANT_RESOLVE_FILENAME;
}

// FILETIME counts 100 ns from 1601; the epoch of the Unix systems is 369 years later.
static QDateTime localTimeOf(FILETIME time)
{
    // Ticks of 100 ns divided by 10,000 give milliseconds: 10,000,000 ticks past the start of 1970
    // become 1000.
    const qint64 ticks = (qint64(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    constexpr qint64 ticksFrom1601To1970 = 116'444'736'000'000'000;
    return QDateTime::fromMSecsSinceEpoch((ticks - ticksFrom1601To1970) / 10'000);
}

// Other programs may go on reading, writing and deleting the file while it is open, as with other
// readers: a list that a spreadsheet program holds open is read too. A folder opens as well (with
// backup semantics) so that it is told apart from a file that may not be opened.
ReadOnlyFile::ReadOnlyFile(const QString &path) : m_path(path)
{
    const DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const HANDLE handle
            = CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), GENERIC_READ, sharing,
                          nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        m_state = isMissing(GetLastError()) ? State::NotAFile : State::CannotOpen;
        return;
    }
    m_handle = handle;
    BY_HANDLE_FILE_INFORMATION information;
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &information)
        || (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        close();
        m_state = State::NotAFile;
        return;
    }
    m_state = State::Open;
    m_lastWritten = localTimeOf(information.ftLastWriteTime);
}

std::optional<ReadOnlyFile::Version> ReadOnlyFile::version() const
{
    LARGE_INTEGER size;
    FILE_BASIC_INFO times;
    if (!GetFileSizeEx(m_handle, &size)
        || !GetFileInformationByHandleEx(m_handle, FileBasicInfo, &times, sizeof times))
        return std::nullopt;
    // ChangeTime moves with the file's metadata too, so it can show a change after which the write
    // time was set back.
    return Version{size.QuadPart, times.LastWriteTime.QuadPart, times.ChangeTime.QuadPart};
}

qint64 ReadOnlyFile::readAt(qint64 offset, char *into, qint64 bytes) const
{
    OVERLAPPED at{};
    // The 64-bit offset is split in two halves: 5 GiB gives Offset 0x40000000 and OffsetHigh 1.
    at.Offset = DWORD(offset);
    at.OffsetHigh = DWORD(offset >> 32);
    DWORD read = 0;
    // ReadFile() counts in 32 bits, so one call asks for 1 GiB at most, and a caller that wants
    // more has to call again.
    const DWORD wanted = DWORD(std::min<qint64>(bytes, 1 << 30));
    // A read that starts at the end of the file fails here with an error of its own; it is turned
    // into 0, as pread() gives, and -1 is left for real failures.
    if (!ReadFile(m_handle, into, wanted, &read, &at))
        return GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
    return read;
}

void ReadOnlyFile::close()
{
    if (m_handle)
        CloseHandle(std::exchange(m_handle, nullptr));
}

#else

static bool isMissing(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ELOOP || error == ENAMETOOLONG;
}

static QDateTime localTimeOf(const struct stat &status)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(status.st_mtim.tv_sec) * 1000
                                          + status.st_mtim.tv_nsec / 1'000'000);
}

ReadOnlyFile::ReadOnlyFile(const QString &path) : m_path(path)
{
    // O_NONBLOCK keeps a FIFO without a writer from holding up the open, so that the type check
    // below can turn it away. O_CLOEXEC keeps the descriptor out of programs this process
    // executes.
    m_descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_descriptor < 0) {
        m_state = isMissing(errno) ? State::NotAFile : State::CannotOpen;
        return;
    }
    struct stat status;
    if (fstat(m_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close();
        m_state = State::NotAFile;
        return;
    }
    m_state = State::Open;
    m_lastWritten = localTimeOf(status);
}

static qint64 nanosecondsOf(const struct timespec &time)
{
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

std::optional<ReadOnlyFile::Version> ReadOnlyFile::version() const
{
    struct stat status;
    if (fstat(m_descriptor, &status) != 0)
        return std::nullopt;
    return Version{status.st_size, nanosecondsOf(status.st_mtim), nanosecondsOf(status.st_ctim)};
}

qint64 ReadOnlyFile::readAt(qint64 offset, char *into, qint64 bytes) const
{
    for (;;) {
        // A read that a signal interrupts before any byte arrives is tried again. The result may
        // be shorter than asked for.
        const ssize_t read = ::pread(m_descriptor, into, size_t(bytes), off_t(offset));
        if (read >= 0 || errno != EINTR)
            return read;
    }
}

void ReadOnlyFile::close()
{
    // The exchange leaves -1 behind, so a second close(), from the destructor say, does nothing.
    if (m_descriptor >= 0)
        ::close(std::exchange(m_descriptor, -1));
}

#endif
