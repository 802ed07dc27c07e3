#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// A file opened once for reading, for everything that is read of it. Opening never waits: a pipe
// named like the file has no writer to wait for. Only a regular file, or a link to one, is kept
// open, so what is read is whatever the path named when it was opened, and nothing else. Other
// programs may read, write and delete the file while it is open, on Windows too. Glosk opens the
// file itself rather than through QFile, which waits on a pipe, shares no deletion on Windows,
// and reads no part of the file at an offset from several threads at once.
class ReadOnlyFile
{
public:
    enum class State {
        Open,
        // Nothing of the name, or something that is not a regular file: a folder, a pipe, a device.
        NotAFile,
        // A file that may not be opened, or one that another program keeps from being read.
        CannotOpen
    };

    // What tells one content of an open file from another: its size, and when its content and its
    // status last changed, in the system's own units. A file written over in place, shortened or
    // grown has another version, unless all of it happened within the system's clock tick and
    // left the size as it was.
    struct Version
    {
        qint64 size = 0;
        qint64 written = 0;
        qint64 changed = 0;
        bool operator==(const Version &) const = default;
    };

    ReadOnlyFile() = default;
    explicit ReadOnlyFile(const QString &path);
    ~ReadOnlyFile();
    ReadOnlyFile(ReadOnlyFile &&other) noexcept;
    ReadOnlyFile &operator=(ReadOnlyFile &&other) noexcept;
    ReadOnlyFile(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(const ReadOnlyFile &) = delete;

    QString path() const { return m_path; }
    State state() const { return m_state; }
    // Of an open file: the local time it was last written, when it was opened.
    QDateTime lastWritten() const { return m_lastWritten; }
    // The version the open file has now; nothing when the system cannot tell.
    std::optional<Version> version() const;

    // Reads up to `bytes` bytes from `offset` on: returns how many it read, 0 at the end of the
    // file, -1 when reading fails.
    qint64 readAt(qint64 offset, char *into, qint64 bytes) const;

private:
    void close();

    QString m_path;
    State m_state = State::NotAFile;
    QDateTime m_lastWritten;
#if defined(Q_OS_WIN)
    void *m_handle = nullptr;
#else
    int m_descriptor = -1;
#endif
};
