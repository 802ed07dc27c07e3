#include "lookup/lookupcommand.h"

#include "core/apperror.h"
#include "core/reading/datafilereader.h"
#include "core/reading/datafiletexts.h"
#include "core/versiontext.h"
#include "lookup/lookupoutput.h"
#include "system/consoleoutput.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

namespace {
class Lookup
{
    Q_DECLARE_TR_FUNCTIONS(Lookup)
};
} // namespace

static const QString CommandName = QStringLiteral("glosk-lookup");

static void tellError(const QString &message)
{
    writeText(StandardStream::Error, CommandName + QStringLiteral(": ") + message + u'\n');
}

static LookupStatus usageError(const QString &message)
{
    tellError(message);
    writeText(StandardStream::Error,
              Lookup::tr("Try '%1 --help' for more information.").arg(CommandName) + u'\n');
    return LookupFailed;
}

static QString helpText()
{
    return Lookup::tr("Usage: %1 [--exact] TEXT...\n"
                      "Prints the acronyms of Glosk's list that begin with each TEXT, with their\n"
                      "meanings, in the list's order: the letters a to z in either case, every\n"
                      "other character as it is. Rows without \";\" are left out.\n"
                      "\n"
                      "      --exact     print only the acronyms that are the whole TEXT\n"
                      "      --help      show this help and end\n"
                      "      --version   show the version and end\n"
                      "\n"
                      "To a terminal, each acronym and its meaning are aligned; to a pipe or a\n"
                      "file, each row is ACRONYM, a tab and MEANING.\n"
                      "The list is the one Glosk shows when started from the menu.\n"
                      "Exit status: 0 when a row was printed, 1 when none was, 2 on an error.\n")
            .arg(CommandName);
}

// For each text in turn, its rows of Glosk's list, as the program beside the command reads the
// list. A list that is not there is told with the folders looked in, each on a line of its own.
static LookupStatus lookUp(const QStringList &texts, bool wholeOnly)
{
    DataFileReader reader(DataFileReader::forProgram(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("glosk"))));
    const DataFileLookUp found = reader.lookUp();
    if (!found.entry.present) {
        tellError(DataFile::tr("GLOSK.DAT is missing") + u'\n' + whereTheListIs(found));
        return LookupFailed;
    }
    QList<FoundRow> rows;
    try {
        for (const QList<FoundRow> &textRows : reader.findRows(texts, wholeOnly))
            rows += textRows;
    } catch (const AppError &error) {
        tellError(errorBoxText(error.message()));
        return LookupFailed;
    }
    if (!writeText(StandardStream::Output, rowsText(rows, isTerminal(StandardStream::Output)))) {
        tellError(Lookup::tr("cannot write the rows"));
        return LookupFailed;
    }
    return rows.isEmpty() ? NoRows : RowsPrinted;
}

LookupStatus runLookup(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption exact(QStringLiteral("exact"));
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({exact, help, version});
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help))
        return writeText(StandardStream::Output, helpText()) ? RowsPrinted : LookupFailed;
    if (parser.isSet(version))
        return writeText(StandardStream::Output, versionText(CommandName)) ? RowsPrinted
                                                                           : LookupFailed;
    if (parser.positionalArguments().isEmpty())
        return usageError(Lookup::tr("no TEXT to look up"));
    return lookUp(parser.positionalArguments(), parser.isSet(exact));
}
