#include "core/readahead.h"

#include <condition_variable>
#include <mutex>
#include <optional>

// A step's result, or the error it raised.
template<typename T>
struct StepOutcome
{
    std::optional<T> value;
    std::exception_ptr error;

    bool isThere() const { return value || error; }
    T take()
    {
        if (error)
            std::rethrow_exception(error);
        return std::move(*value);
    }
};

// What the read ahead and the reader's caller share. The read ahead uses the reader until it ends;
// the steps it did not take are then taken by the caller.
struct ReadAhead::Steps
{
    explicit Steps(std::unique_ptr<ListReader> reader) : reader(std::move(reader)) { }

    void readAhead();
    template<typename T, typename Step, typename GoesOn>
    bool runStep(StepOutcome<T> &outcome, Step step, GoesOn goesOn);
    template<typename T, typename Step>
    T handOver(StepOutcome<T> &outcome, Step step);

    std::unique_ptr<ListReader> reader;
    std::atomic<bool> stop = false;
    std::mutex mutex;
    std::condition_variable changed;
    StepOutcome<DataFileLookUp> lookUp;
    StepOutcome<FirstLines> firstLines;
    StepOutcome<LineList> allLines;
    bool readAheadEnded = false;
};

// Runs a step into its outcome, which the caller may take from then on; returns whether the steps
// go on after it, as `goesOn` tells from its result.
template<typename T, typename Step, typename GoesOn>
bool ReadAhead::Steps::runStep(StepOutcome<T> &outcome, Step step, GoesOn goesOn)
{
    StepOutcome<T> taken;
    bool goOn = false;
    try {
        taken.value.emplace(step());
        goOn = goesOn(*taken.value);
    } catch (...) {
        taken.error = std::current_exception();
    }
    {
        const std::lock_guard lock(mutex);
        outcome = std::move(taken);
    }
    changed.notify_all();
    return goOn;
}

// The steps in their order, as far as the list is there: the rows that say it is missing wait.
void ReadAhead::Steps::readAhead()
{
    const auto readLookUp = [this] { return reader->lookUp(); };
    const auto readFirstLines = [this] { return reader->firstLines(); };
    const auto readAllLines = [this] { return reader->allLines(stop); };
    const auto isPresent = [](const DataFileLookUp &found) { return found.entry.present; };
    const auto areNotAll = [](const FirstLines &first) { return !first.areAll; };
    const auto isLast = [](const LineList &) { return false; };
    if (runStep(lookUp, readLookUp, isPresent) && runStep(firstLines, readFirstLines, areNotAll))
        runStep(allLines, readAllLines, isLast);
    {
        const std::lock_guard lock(mutex);
        readAheadEnded = true;
    }
    changed.notify_all();
}

// The step's outcome once the read ahead has it, or the step taken here when the read ahead ended
// without it.
template<typename T, typename Step>
T ReadAhead::Steps::handOver(StepOutcome<T> &outcome, Step step)
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return outcome.isThere() || readAheadEnded; });
    if (outcome.isThere())
        return outcome.take();
    lock.unlock();
    return step();
}

ReadAhead::ReadAhead(std::unique_ptr<ListReader> reader, Runner runner)
    : m_steps(std::make_shared<Steps>(std::move(reader)))
{
    if (!runner([steps = m_steps] { steps->readAhead(); }))
        m_steps->readAheadEnded = true;
}

ReadAhead::~ReadAhead()
{
    m_steps->stop = true;
}

DataFileLookUp ReadAhead::lookUp()
{
    return m_steps->handOver(m_steps->lookUp, [this] { return m_steps->reader->lookUp(); });
}

FirstLines ReadAhead::firstLines()
{
    return m_steps->handOver(m_steps->firstLines, [this] { return m_steps->reader->firstLines(); });
}

LineList ReadAhead::allLines(const std::atomic<bool> &stop)
{
    return m_steps->handOver(m_steps->allLines,
                             [this, &stop] { return m_steps->reader->allLines(stop); });
}
