// The main window's grid with a million rows: Enter in the search box when no row matches, so that
// every row is tried (beside a plain memchr pass over the same bytes), and jumps between the
// grid's first and last rows, repainted.

#include "core/datafilebytes.h"
#include "core/datafilelookup.h"
#include "datafiles.h"
#include "forms/main.h"
#include "forms/program.h"
#include "widgets/stringgrid.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>
#include <cstring>

static constexpr int Lines = 1'000'000;

// The main window once it has read its data file to the end.
static void waitForRows(TFormMain &form)
{
    QEventLoop loop;
    QObject::connect(&form, &TFormMain::dataFileRead, &loop, &QEventLoop::quit);
    loop.exec();
}

// The main window reads the data file beside this executable: make it the generated one.
static void placeDataFile()
{
    const QString beside = dataFilePath(QCoreApplication::applicationFilePath());
    QFile::remove(beside);
    if (!QFile::link(generatedDataFile(Lines), beside))
        qFatal("cannot link %s", qPrintable(beside));
}

static void noMatchEnter(benchmark::State &state)
{
    placeDataFile();
    TFormMain form(startReadingDataFile(QCoreApplication::applicationFilePath()));
    waitForRows(form);
    auto *edit = form.findChild<QLineEdit *>("Edit1");
    edit->setText(QStringLiteral("NOSUCHACRONYM"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    for (auto _ : state)
        QApplication::sendEvent(edit, &enter);
    state.SetItemsProcessed(int64_t(state.iterations()) * Lines);
    QFile::remove(dataFilePath(QCoreApplication::applicationFilePath()));
}

static void ctrlEndAndHome(benchmark::State &state)
{
    placeDataFile();
    TFormMain form(startReadingDataFile(QCoreApplication::applicationFilePath()));
    waitForRows(form);
    form.show();
    auto *grid = form.findChild<StringGrid *>("SG");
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
    QFile::remove(dataFilePath(QCoreApplication::applicationFilePath()));
}

static void memchrPass(benchmark::State &state)
{
    const ByteBlock bytes = readDataFile(ReadOnlyFile(generatedDataFile(Lines)));
    for (auto _ : state)
        benchmark::DoNotOptimize(std::memchr(bytes.data(), '\x01', bytes.size()));
    state.SetBytesProcessed(int64_t(state.iterations() * bytes.size()));
}

BENCHMARK(noMatchEnter)->Unit(benchmark::kMillisecond);
BENCHMARK(memchrPass)->Unit(benchmark::kMillisecond);
BENCHMARK(ctrlEndAndHome)->Unit(benchmark::kMillisecond);
