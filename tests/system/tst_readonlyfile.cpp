/*
 * Checks which kinds of directory entry open as a file, and that a file can be read while another
 * handle has it open for writing. Each kind is made under the same name in a temporary folder,
 * then opened by that path. The state tells the outcome, and the second test also compares the
 * bytes read.
 */
#include "system/readonlyfile.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <sys/stat.h>
#endif

class ReadOnlyFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void opensOnlyARegularFile_data();
    void opensOnlyARegularFile();
    void readsAFileAnotherProgramHoldsOpen();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
};

void ReadOnlyFileTest::init()
{
    // Runs before every test and data row; the old folder is deleted with its contents, so the
    // name "glosk.dat" is free again.
    m_folder = std::make_unique<QTemporaryDir>();
}

void ReadOnlyFileTest::opensOnlyARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<ReadOnlyFile::State>("state");

    const auto open = ReadOnlyFile::State::Open;
    const auto notAFile = ReadOnlyFile::State::NotAFile;
    QTest::newRow("regular file") << "file" << open;
    QTest::newRow("nothing") << "nothing" << notAFile;
    QTest::newRow("folder") << "folder" << notAFile;
#if defined(Q_OS_UNIX)
    QTest::newRow("link to a file") << "link" << open;
    // A plain open of a pipe for reading blocks until a writer comes, and here none does.
    QTest::newRow("pipe, without waiting for a writer") << "pipe" << notAFile;
    QTest::newRow("link to a device") << "device" << notAFile;
    QTest::newRow("dangling link") << "dangling" << notAFile;
    QTest::newRow("link loop") << "loop" << notAFile;
#endif
}

// Makes the path name an entry of the kind.
static void makeEntry(const QString &kind, const QString &path)
{
    if (kind == "file" || kind == "link") {
        // For a link the file lies beside the path, which itself becomes the link. The kind
        // "nothing" matches no branch and leaves the path absent.
        QFile file(kind == "file" ? path : path + ".target");
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (kind == "link")
            QVERIFY(QFile::link(file.fileName(), path));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(path));
#if defined(Q_OS_UNIX)
    } else if (kind == "pipe") {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
    } else if (kind == "device") {
        QVERIFY(QFile::link("/dev/zero", path));
    } else if (kind == "dangling") {
        QVERIFY(QFile::link(path + ".gone", path));
    } else if (kind == "loop") {
        QVERIFY(QFile::link(path, path));
    }
}

void ReadOnlyFileTest::opensOnlyARegularFile()
{
    QFETCH(QString, kind);
    QFETCH(ReadOnlyFile::State, state);
    const QString path = m_folder->filePath("glosk.dat");
    makeEntry(kind, path);
    QCOMPARE(ReadOnlyFile(path).state(), state);
}

// For reading and writing, letting others only read, as spreadsheet programs hold the files they
// have open.
void ReadOnlyFileTest::readsAFileAnotherProgramHoldsOpen()
{
    const QString path = m_folder->filePath("glosk.dat");
    QFile writer(path);
    QVERIFY(writer.open(QIODevice::WriteOnly));
    QCOMPARE(writer.write("A;1\r\n"), 5);
    // Writes out the buffered bytes and, on Windows, gives up the write access that the holder's
    // share mode would conflict with.
    writer.close();
#if defined(Q_OS_WIN)
    // While this handle is open, another open succeeds only if it asks for no write access and
    // itself shares writing.
    const HANDLE holder = CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()),
                                      GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    QVERIFY(holder != INVALID_HANDLE_VALUE);
    // Closes the handle also when a failed check returns early.
    const auto closeHolder = qScopeGuard([holder] { CloseHandle(holder); });
#else
    // ReadWrite keeps the contents, so the five bytes are still there to read.
    QVERIFY(writer.open(QIODevice::ReadWrite));
#endif
    const ReadOnlyFile file(path);
    QCOMPARE(file.state(), ReadOnlyFile::State::Open);
    // Larger than the file, so the read must stop at its end and return 5, not 8.
    char bytes[8];
    QCOMPARE(file.readAt(0, bytes, sizeof bytes), 5);
    QCOMPARE(QByteArrayView(bytes, 5), "A;1\r\n");
}

QTEST_GUILESS_MAIN(ReadOnlyFileTest)
#include "tst_readonlyfile.moc"
