// The search box and the grid with a million rows: Enter in the search box when no row matches,
// so that every row is tried (beside a plain memchr pass over the same bytes), and jumps between
// the grid's first and last rows, repainted.

#include "datafiles.h"
#include "gridrows.h"
#include "widgets/acronymfinder.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>
#include <cstring>

static constexpr int Lines = 1'000'000;

// The search box and the grid, shown, once all rows of the generated list are in.
static std::unique_ptr<AcronymFinder> lookupWithAllRows()
{
    auto lookup = std::make_unique<AcronymFinder>();
    lookup->resize(550, 300);
    lookup->show();
    loadAllRows(*lookup, generatedDataFile(Lines));
    return lookup;
}

static void noMatchEnter(benchmark::State &state)
{
    const auto lookup = lookupWithAllRows();
    lookup->Edit1->setText(QStringLiteral("NOSUCHACRONYM"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    for (auto _ : state)
        QApplication::sendEvent(lookup->Edit1, &enter);
    state.SetItemsProcessed(int64_t(state.iterations()) * Lines);
}

static void ctrlEndAndHome(benchmark::State &state)
{
    const auto lookup = lookupWithAllRows();
    StringGrid *grid = lookup->SG;
    grid->setFocus();
    QApplication::processEvents();
    for (auto _ : state) {
        for (const auto key : {Qt::Key_End, Qt::Key_Home}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
            QApplication::sendEvent(grid, &press);
            grid->viewport()->repaint();
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 2);
}

static void memchrPass(benchmark::State &state)
{
    QFile file(generatedDataFile(Lines));
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(std::memchr(bytes.data(), '\x01', size_t(bytes.size())));
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

BENCHMARK(noMatchEnter)->Unit(benchmark::kMillisecond);
BENCHMARK(memchrPass)->Unit(benchmark::kMillisecond);
BENCHMARK(ctrlEndAndHome)->Unit(benchmark::kMillisecond);
