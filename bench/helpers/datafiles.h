#pragma once

#include <QByteArray>
#include <QString>

// The text of `lines` generated acronym lines of about 36 bytes each, CR LF, the same every run.
QByteArray generatedText(int lines);

// A data file of that text, made once per size in a scratch folder that lasts as long as the
// process.
QString generatedDataFile(int lines);
