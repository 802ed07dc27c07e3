// Reading a data file into the grid, beside a plain read of the same file.

#include "datafiles.h"
#include "gridrows.h"
#include "widgets/acronymfinder.h"

#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>
#include <malloc.h>

// Google Benchmark divides these totals by the measured time, so they must cover all iterations:
// 50 iterations over 10,000 lines count as 500,000 items. The file's own size goes in undivided,
// in units of 1,000,000 bytes.
static void setFileCounters(benchmark::State &state, const QString &path, int lines)
{
    const auto bytes = QFileInfo(path).size();
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.SetItemsProcessed(int64_t(state.iterations()) * lines);
    state.counters["file_MB"] = double(bytes) / 1e6;
}

static void rawRead(benchmark::State &state)
{
    // The file is generated before the loop starts, which keeps the making of it out of the time.
    const int lines = int(state.range(0));
    const QString path = generatedDataFile(lines);
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll().data());
    }
    setFileCounters(state, path, lines);
}

static void loadAndFill(benchmark::State &state)
{
    const int lines = int(state.range(0));
    const QString path = generatedDataFile(lines);
    for (auto _ : state) {
        // Made anew for each iteration, so that every load starts with an empty grid; building and
        // destroying the search box are therefore timed too.
        AcronymFinder lookup;
        loadAllRows(lookup, path);
        benchmark::DoNotOptimize(lookup.SG->rowCount());
    }
    setFileCounters(state, path, lines);
}

// Bytes allocated from the heap, large blocks (mapped on their own) included.
static size_t heapInUse()
{
    // In glibc uordblks leaves out the blocks that malloc maps with mmap; hblkhd counts those.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Heap the filled grid holds, as a multiple of the file's size.
static void gridMemory(benchmark::State &state)
{
    const int lines = int(state.range(0));
    const QString path = generatedDataFile(lines);
    for (auto _ : state) {
        // Read after the file is generated and before the search box exists, so the difference
        // includes the box itself as well as its rows.
        const size_t before = heapInUse();
        AcronymFinder lookup;
        loadAllRows(lookup, path);
        const size_t held = heapInUse() - before;
        state.counters["grid_MB"] = double(held) / 1e6;
        state.counters["grid_per_file_byte"] = double(held) / double(QFileInfo(path).size());
    }
}

BENCHMARK(rawRead)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(loadAndFill)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
// The counters are assigned, not summed, so a further iteration would only overwrite them.
BENCHMARK(gridMemory)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);
