// Runs the reader's fuzz target over the files and folders named on the command line, as the
// fuzzer would; a broken rule aborts.

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

// Hands the whole file to the target as one input; an empty file is an input of zero bytes.
static void run(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    const QByteArray input = file.readAll();
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(input.constData()),
                           std::size_t(input.size()));
}

int main(int argc, char **argv)
{
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        // A path that names nothing isn't a folder either, so it goes to run, which fails to open
        // it and ends the program with 1: a mistyped name can't pass unnoticed.
        if (!QFileInfo(path).isDir()) {
            run(path);
            ++inputs;
            continue;
        }
        QDirIterator files(path, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            run(files.next());
            ++inputs;
        }
    }
    // Folders without files leave the count at zero, as an empty command line does; returning 0
    // then would report success with nothing checked.
    if (inputs == 0) {
        std::fprintf(stderr, "no input found: the seeds and regressions are missing\n");
        return 1;
    }
    std::printf("%d inputs read as the rules say\n", inputs);
    return 0;
}
