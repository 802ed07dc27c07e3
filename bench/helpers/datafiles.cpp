/*
 * Builds list text from a seeded random generator and writes it to disk once for each line count,
 * giving the same path to later callers.
 */
#include "datafiles.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <random>

QByteArray generatedText(int lines)
{
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> letter('A', 'Z');
    std::uniform_int_distribution<int> acronymLength(2, 6);
    std::uniform_int_distribution<int> meaningLength(20, 38);
    QByteArray text;
    // An average line has 4 + 1 + 29 + 2 = 36 bytes, so 40 a line leaves room to spare.
    text.reserve(qsizetype(lines) * 40);
    for (int i = 0; i < lines; ++i) {
        for (int n = acronymLength(random); n > 0; --n)
            text += char(letter(random));
        text += ';';
        // Counting down puts a space wherever n divides by 7: a meaning of 20 characters has them
        // at 14 and 7, which gives three words of six letters. The 0x20 bit makes the letters
        // lower case.
        for (int n = meaningLength(random); n > 0; --n)
            text += n % 7 == 0 ? ' ' : char(letter(random) | 0x20);
        text += "\r\n";
    }
    return text;
}

QString generatedDataFile(int lines)
{
    static QTemporaryDir folder;
    static QHash<int, QString> made;
    if (!made.contains(lines)) {
        QFile file(folder.filePath(QStringLiteral("lines%1.dat").arg(lines)));
        if (!file.open(QIODevice::WriteOnly) || file.write(generatedText(lines)) < 0)
            qFatal("cannot write %s", qPrintable(file.fileName()));
        made.insert(lines, file.fileName());
    }
    return made.value(lines);
}
