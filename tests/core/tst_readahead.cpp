// The read ahead of a list, with lists in memory: held a step at a time, missing, failing, or
// with no thread to read ahead on.

#include "core/readahead.h"
#include "hangguard.h"
#include "listreaders.h"
#include "numberedlines.h"

#include <QTest>

#include <future>
#include <thread>

using namespace Qt::StringLiterals;

static const QStringList AllSteps{"look-up", "first lines", "all lines"};

static bool noThread(const std::function<void()> &)
{
    return false;
}

// A missing list; it notes the threads its steps were taken on.
class MissingList : public ListReader
{
public:
    DataFileLookUp lookUp() override
    {
        lookedUpOn = std::this_thread::get_id();
        return {u"/lists/glosk.dat"_s, {}, {u"/lists"_s}};
    }
    FirstLines firstLines() override
    {
        firstLinesOn = std::this_thread::get_id();
        return {LineList(QByteArrayView(";missing\r\n")), true};
    }
    LineList allLines(const std::atomic<bool> &) override { return {}; }

    std::thread::id lookedUpOn;
    std::thread::id firstLinesOn;
};

class ReadAheadTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void takesTheStepsBeforeTheyAreAskedFor();
    void waitsForAStepThatIsNotThereYet();
    void makesTheRowsOfAMissingListWhenAsked();
    void handsOverAnError();
    void withNoThreadTakesEachStepWhenAsked();
    void stopsReadingOnceTheReaderGoes();

private:
    std::unique_ptr<ReadAhead> heldReadAhead(ReadAhead::Runner runner = tryStartReadingThread)
    {
        return std::make_unique<ReadAhead>(
                std::make_unique<HeldList>(m_control, numberedLines(3), 2), std::move(runner));
    }

    std::shared_ptr<ListControl> m_control = std::make_shared<ListControl>();
};

// The reading threads end once their steps are let go.
void ReadAheadTest::cleanup()
{
    m_control->letGo(3);
    QTRY_VERIFY_WITH_TIMEOUT(!isReadingThreadRunning(), HangGuardMilliseconds);
    m_control = std::make_shared<ListControl>();
}

void ReadAheadTest::takesTheStepsBeforeTheyAreAskedFor()
{
    const auto reader = heldReadAhead();
    m_control->letGo(3);
    QTRY_COMPARE_WITH_TIMEOUT(m_control->steps(), AllSteps, HangGuardMilliseconds);
    QCOMPARE(reader->lookUp().path, "/lists/glosk.dat");
    const FirstLines first = reader->firstLines();
    QCOMPARE(first.lines.count(), 2);
    QVERIFY(!first.areAll);
    QCOMPARE(reader->allLines(false).count(), 3);
    QCOMPARE(m_control->steps(), AllSteps);
}

void ReadAheadTest::waitsForAStepThatIsNotThereYet()
{
    const auto reader = heldReadAhead();
    m_control->letGo(2);
    QCOMPARE(reader->lookUp().path, "/lists/glosk.dat");
    auto all = std::async(std::launch::async, [&] { return reader->allLines(false).count(); });
    QCOMPARE(reader->firstLines().lines.count(), 2);
    QCOMPARE(all.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    m_control->letGo();
    QCOMPARE(all.get(), 3);
}

// The read ahead ends with the look-up; the rows that say the list is missing are made on the
// thread that asks for them.
void ReadAheadTest::makesTheRowsOfAMissingListWhenAsked()
{
    auto missing = std::make_unique<MissingList>();
    MissingList &list = *missing;
    ReadAhead reader(std::move(missing));
    QVERIFY(!reader.lookUp().entry.present);
    QVERIFY(list.lookedUpOn != std::this_thread::get_id());
    QCOMPARE(reader.firstLines().lines.at(0), ";missing");
    QCOMPARE(list.firstLinesOn, std::this_thread::get_id());
}

// The error reaches the step's caller; the steps after it are taken when asked for.
void ReadAheadTest::handsOverAnError()
{
    m_control->failingStep = "first lines";
    const auto reader = heldReadAhead();
    m_control->letGo(2);
    reader->lookUp();
    QVERIFY_THROWS_EXCEPTION(AppError, reader->firstLines());
    QCOMPARE(m_control->steps(), (QStringList{"look-up", "first lines"}));
    m_control->letGo();
    QCOMPARE(reader->allLines(false).count(), 3);
    QCOMPARE(m_control->steps(), AllSteps);
}

void ReadAheadTest::withNoThreadTakesEachStepWhenAsked()
{
    const auto reader = heldReadAhead(noThread);
    m_control->letGo(3);
    QTest::qWait(20);
    QVERIFY(m_control->steps().isEmpty());
    QCOMPARE(reader->lookUp().path, "/lists/glosk.dat");
    QCOMPARE(m_control->steps(), QStringList{"look-up"});
    QCOMPARE(reader->firstLines().lines.count(), 2);
    QCOMPARE(reader->allLines(false).count(), 3);
    QCOMPARE(m_control->steps(), AllSteps);
}

// The all lines step sees the stop once the read ahead's reader has gone.
void ReadAheadTest::stopsReadingOnceTheReaderGoes()
{
    auto reader = heldReadAhead();
    m_control->letGo(2);
    QCOMPARE(reader->firstLines().lines.count(), 2);
    reader.reset();
    m_control->letGo();
    QTRY_COMPARE_WITH_TIMEOUT(m_control->steps(), AllSteps, HangGuardMilliseconds);
    QVERIFY(m_control->sawStop());
}

QTEST_GUILESS_MAIN(ReadAheadTest)
#include "tst_readahead.moc"
