#pragma once

#include <QString>

// A data file of `lines` generated acronym lines of about 36 bytes, CR LF, the same for every run;
// made once per size in a scratch folder that lasts as long as the process.
QString generatedDataFile(int lines);
