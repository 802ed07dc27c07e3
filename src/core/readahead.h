#pragma once

#include "core/listreader.h"
#include "system/readingthread.h"

#include <functional>
#include <memory>

// A list reader that reads ahead: made as the program starts, it takes the reader's steps at once
// on a reading thread of its own, so that the list is read while the program starts, and hands
// each step's result over when it is asked for, waiting for it when it is not there yet. The rows
// that say the list is missing are made only when asked for, in the user's language by then.
//
// A stop does not stop the read ahead, which nothing waits for; the reader going does.
class ReadAhead : public ListReader
{
public:
    // Starts the steps on a thread of their own and tells whether it could; tryStartReadingThread()
    // unless told otherwise. Where it cannot, each step is taken when it is asked for.
    using Runner = std::function<bool(const std::function<void()> &steps)>;

    explicit ReadAhead(std::unique_ptr<ListReader> reader, Runner runner = tryStartReadingThread);
    ~ReadAhead() override;

    DataFileLookUp lookUp() override;
    FirstLines firstLines() override;
    LineList allLines(const std::atomic<bool> &stop) override;

private:
    struct Steps;
    std::shared_ptr<Steps> m_steps;
};
