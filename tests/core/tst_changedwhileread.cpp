/*
 * Each case writes version 1 to a new file, then reads it in chunks of 128 bytes while a
 * BetweenReads counts the reads and changes the file just before a chosen one. The change so lands
 * at a known place in the reading, without a second process or any waiting. What was read is then
 * compared with version 1 and with what the file holds afterwards. An error passes only in the
 * cases where the file never stops changing.
 */
#include "betweenreads.h"
#include "core/apperror.h"
#include "core/reading/datafilebytes.h"
#include "readtext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Another program changes the data file between two reads of the reading, of the whole file or of
// its start, each chunk one read: what is read is all of one version of the file, the one before
// the change or the one after it, or an error.
class ChangedWhileReadTest : public QObject
{
    Q_OBJECT

public:
    enum class Change { None, CutTo, WriteOver, Append, AppendAtEveryStep };
    Q_ENUM(Change)

private slots:
    void init();
    void readsOneVersionOrReportsIt_data();
    void readsOneVersionOrReportsIt();

private:
    // Runs inside the pread that is being held up, with that hook's mutex locked, so nothing in
    // here may call pread itself. QFile's resize and write do not.
    void change(Change change, const QByteArray &bytes);
    QByteArray fileBytes() const;

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_path;
};

// Version 1 is 1480 bytes (10 lines of 13 and 90 of 15), so it takes 12 chunks, and the first 1000
// bytes take 8. The steps in the cases below rely on this.
static constexpr qsizetype ChunkBytes = 128;
// The start read, in whole lines: several chunks, less than the file.
static constexpr qsizetype StartBytes = 1000;

// Lines that name their version and their number: "A7;v1 line 7".
static QByteArray version(const QByteArray &name, int lineCount)
{
    QByteArray text;
    for (int i = 0; i < lineCount; ++i)
        text += 'A' + QByteArray::number(i) + ';' + name + " line " + QByteArray::number(i) + '\n';
    return text;
}

static const QByteArray Version1 = version("v1", 100);

// The lines of a version that end within its first StartBytes bytes.
static QByteArray startOf(const QByteArray &text)
{
    // A short text is taken whole, even when its last line is cut off, as in the file shortened to
    // 331 bytes.
    if (text.size() <= StartBytes)
        return text;
    return text.first(text.first(StartBytes).lastIndexOf('\n') + 1);
}

void ChangedWhileReadTest::init()
{
    // Qt Test calls init() before each row of data, so no case sees a file that another one
    // changed.
    m_folder = std::make_unique<QTemporaryDir>();
    m_path = m_folder->filePath(QStringLiteral("glosk.dat"));
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(Version1), Version1.size());
    // A list is usually written long before it is read; a change now is then a new time too.
    QVERIFY(file.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(12, 0)),
                             QFileDevice::FileModificationTime));
}

void ChangedWhileReadTest::change(Change change, const QByteArray &bytes)
{
    QFile file(m_path);
    switch (change) {
    case Change::None:
        break;
    case Change::CutTo:
        // For this change the bytes are the new length, in decimal digits.
        QVERIFY(file.resize(bytes.toLongLong()));
        break;
    case Change::WriteOver:
        // Truncating keeps the same file, so a descriptor opened earlier reads the new bytes. A
        // new file renamed over the old one would leave that descriptor with the old bytes.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
        break;
    case Change::Append:
    // The same act as Append; how often it is done is decided where the hook calls it.
    case Change::AppendAtEveryStep:
        QVERIFY(file.open(QIODevice::Append));
        QCOMPARE(file.write(bytes), bytes.size());
        break;
    }
}

QByteArray ChangedWhileReadTest::fileBytes() const
{
    QFile file(m_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ChangedWhileReadTest::readsOneVersionOrReportsIt_data()
{
    QTest::addColumn<bool>("start");
    QTest::addColumn<int>("step");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("keepsChanging");

    // Byte 331, just after "A23;v1". At step 6 the reader has had 6 * 128 = 768 bytes, so the file
    // then ends behind it.
    const qsizetype midLine = Version1.indexOf("A23;") + 6;
    QTest::newRow("unchanged") << false << 3 << Change::None << QByteArray() << false;
    QTest::newRow("shortened past the reader")
            << false << 6 << Change::CutTo << QByteArray::number(midLine) << false;
    // At step 2 the reader has had 256 bytes, and the file is cut at 901, five bytes into the
    // eighth chunk.
    QTest::newRow("shortened ahead of the reader")
            << false << 2 << Change::CutTo << QByteArray::number(ChunkBytes * 7 + 5) << false;
    // Both versions are 1480 bytes long, so the size does not give the change away.
    QTest::newRow("rewritten, as long")
            << false << 4 << Change::WriteOver << version("v2", 100) << false;
    // 430 bytes, fewer than the 512 already read at step 4.
    QTest::newRow("rewritten, shorter")
            << false << 4 << Change::WriteOver << version("v2", 30) << false;
    QTest::newRow("rewritten, longer")
            << false << 4 << Change::WriteOver << version("v2", 300) << false;
    QTest::newRow("grown") << false << 4 << Change::Append << QByteArray("B;more\n") << false;
    QTest::newRow("growing at every step")
            << false << 1 << Change::AppendAtEveryStep << QByteArray("B;more\n") << true;
    QTest::newRow("the start, rewritten")
            << true << 4 << Change::WriteOver << version("v2", 300) << false;
    QTest::newRow("the start, shortened past the reader")
            << true << 6 << Change::CutTo << QByteArray::number(midLine) << false;
    QTest::newRow("the start, growing at every step")
            << true << 1 << Change::AppendAtEveryStep << QByteArray("B;more\n") << true;
}

void ChangedWhileReadTest::readsOneVersionOrReportsIt()
{
    QFETCH(bool, start);
    QFETCH(int, step);
    QFETCH(Change, change);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, keepsChanging);
    if (!BetweenReads::IsAvailable)
        QSKIP("The reads are taken over on Linux only");
    const ReadOnlyFile file(m_path);
    // Made after the file is opened, so that the count starts with the reads of the reading
    // itself.
    const BetweenReads changing([&](int readsBefore) {
        // `this->` is needed, as the local `change` hides the method. A single change comes before
        // one read only; the growing file gets another line before each read from `step` on.
        if (readsBefore == step || (change == Change::AppendAtEveryStep && readsBefore > step))
            this->change(change, bytes);
    });
    ReadSteps steps;
    steps.chunkBytes = ChunkBytes;

    try {
        const QByteArray text = start ? readDataFileStart(file, StartBytes, steps).text
                                      : wholeTextOf(readDataFile(file, NeverStop, steps));
        // A file that keeps changing has to end in the error below, so getting a text at all fails
        // the case.
        QVERIFY(!keepsChanging);
        const auto held = [&](const QByteArray &version) {
            return text == (start ? startOf(version) : version);
        };
        // The file is read again only now, after the change, which gives the later version. Where
        // nothing changed, both are version 1.
        QVERIFY2(held(Version1) || held(fileBytes()),
                 "not a version the file held: " + text.right(60));
    } catch (const AppError &error) {
        // One change alone must not end in an error: the reader has to come back with one of the
        // two versions.
        QVERIFY(keepsChanging);
        QCOMPARE(error.message(), QStringLiteral("File %1 kept changing while it was read")
                                          .arg(QDir::toNativeSeparators(m_path)));
    }
}

QTEST_GUILESS_MAIN(ChangedWhileReadTest)
#include "tst_changedwhileread.moc"
