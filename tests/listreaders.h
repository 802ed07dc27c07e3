#pragma once

// Lists for the loading's tests, read from memory: one read at once, and one whose steps wait
// until the test lets them go.

#include "core/apperror.h"
#include "core/reading/listreader.h"

#include <QDateTime>
#include <QStringList>

#include <condition_variable>
#include <memory>
#include <mutex>

// Lists in memory, there, last written on 14 March 2000: the first at /lists/glosk.dat, the next
// at /lists/2/glosk.dat and so on. The first list's first lines are up to `firstLineCount` of
// them, all of its rows when it has fewer and is the only list.
class ListInMemory : public ListReader
{
public:
    explicit ListInMemory(QList<QByteArray> texts, qsizetype firstLineCount = 256)
        : m_texts(std::move(texts)), m_firstLineCount(firstLineCount)
    { }
    explicit ListInMemory(QByteArray text, qsizetype firstLineCount = 256)
        : ListInMemory(QList<QByteArray>{std::move(text)}, firstLineCount)
    { }

    ListsFound findLists() override
    {
        const DataFileEntry entry{true, QDateTime(QDate(2000, 3, 14), QTime(12, 0))};
        ListsFound found{QStringLiteral("/lists/glosk.dat"), entry, {QStringLiteral("/lists")}, {}};
        for (qsizetype list = 0; list < m_texts.size(); ++list)
            found.lists.append(
                    {list == 0 ? found.path : QStringLiteral("/lists/%1/glosk.dat").arg(list + 1),
                     entry});
        return found;
    }
    FirstLines firstLines() override
    {
        LineList first(QByteArrayView(m_texts.front()), m_firstLineCount);
        const bool areAll = first.count() < m_firstLineCount && m_texts.size() == 1;
        return {std::move(first), areAll};
    }
    CountedText wholeText(qsizetype list, const StopFlag &) override
    {
        const QByteArray &text = m_texts[list];
        return CountedText(ByteBlock(text.data(), size_t(text.size())));
    }

private:
    QList<QByteArray> m_texts;
    qsizetype m_firstLineCount;
};

// What the test tells a held list, and what the list tells the test; shared with the reading
// thread, which may outlive the loading.
struct ListControl
{
    // Lets the next `count` steps go.
    void letGo(int count = 1)
    {
        {
            const std::lock_guard lock(mutex);
            stepsLetGo += count;
        }
        changed.notify_all();
    }
    // The steps taken, in order.
    QStringList steps()
    {
        const std::lock_guard lock(mutex);
        return stepsTaken;
    }
    // The step waiting to be let go, if one is.
    QString waitingStep()
    {
        const std::lock_guard lock(mutex);
        return stepWaiting;
    }
    bool sawStop()
    {
        const std::lock_guard lock(mutex);
        return stopSeen;
    }

    std::mutex mutex;
    std::condition_variable changed;
    int stepsLetGo = 0;
    QStringList stepsTaken;
    QString stepWaiting;
    QString failingStep;
    bool stopSeen = false;
};

// A list in memory whose steps each wait until the test lets them go, as a slow disk or network
// holds a read, and then note themselves; the step named in the control's failingStep raises an
// error instead of giving its result.
class HeldList : public ListReader
{
public:
    HeldList(std::shared_ptr<ListControl> control, QByteArray text, qsizetype firstLineCount)
        : m_control(std::move(control)), m_list(std::move(text), firstLineCount)
    { }

    ListsFound findLists() override
    {
        waitForLetGo("lists", nullptr);
        return m_list.findLists();
    }
    FirstLines firstLines() override
    {
        waitForLetGo("first lines", nullptr);
        return m_list.firstLines();
    }
    CountedText wholeText(qsizetype list, const StopFlag &stop) override
    {
        waitForLetGo("all lines", &stop);
        return m_list.wholeText(list, stop);
    }

private:
    void waitForLetGo(const QString &step, const StopFlag *stop)
    {
        std::unique_lock lock(m_control->mutex);
        m_control->stepWaiting = step;
        m_control->changed.wait(
                lock, [&] { return m_control->stepsLetGo > m_control->stepsTaken.size(); });
        m_control->stepWaiting.clear();
        m_control->stepsTaken.append(step);
        m_control->stopSeen = stop && *stop;
        if (step == m_control->failingStep)
            throw AppError(QStringLiteral("Cannot read the %1").arg(step));
    }

    std::shared_ptr<ListControl> m_control;
    ListInMemory m_list;
};
