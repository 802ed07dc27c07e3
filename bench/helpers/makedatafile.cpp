// Writes a generated data file: makedatafile LINES PATH.

#include "datafiles.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s LINES PATH\n", argv[0]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    const QByteArray text = generatedText(std::atoi(argv[1]));
    // A short write counts as a failure too, and exits with 1 as a failed open does; a wrong
    // number of arguments exits with 2.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
