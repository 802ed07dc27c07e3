#include "lookup/lookupcommand.h"

#include "core/apperror.h"
#include "core/lookuprows.h"
#include "core/reading/datafilebytes.h"
#include "core/reading/datafilelookup.h"
#include "core/reading/datafilereader.h"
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
    return Lookup::tr("Usage: %1 [OPTION]... TEXT...\n"
                      "Prints the acronyms of Glosk's lists that begin with a TEXT, with their\n"
                      "meanings, in the lists' order: the letters a to z in either case, every\n"
                      "other character as it is. Rows without \";\" are left out.\n"
                      "\n"
                      "      --exact     print only the acronyms that are a whole TEXT\n"
                      "      --meaning   print the rows whose meaning holds each word of the\n"
                      "                  TEXTs at the start of one of its words, instead\n"
                      "  -q, --quiet     print nothing: the exit status tells what was found\n"
                      "      --with-list print each row's list before it\n"
                      "      --which     print where each list is and its date, or why there is\n"
                      "                  none, and end\n"
                      "  -h, --help      show this help and end\n"
                      "      --version   show the version and end\n"
                      "\n"
                      "To a terminal, each acronym and its meaning are aligned, and control\n"
                      "characters are shown as ^X; to a pipe or a file, each row is ACRONYM, a\n"
                      "tab and MEANING. Each TEXT that found nothing while another found rows is\n"
                      "named on standard error.\n"
                      "The lists are those Glosk shows when started from the menu: the one\n"
                      "beside it, the user's own, those named a line each in the user's file of\n"
                      "lists, and the system's.\n"
                      "Exit status: 0 when a row was found, 1 when none was, 2 on an error; a\n"
                      "list that cannot be read is named on standard error.\n")
            .arg(CommandName);
}

static DataFileReader programsReader()
{
    return DataFileReader(DataFileReader::forProgram(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("glosk"))));
}

// A list that is not there is told with the folders looked in, each on a line of its own.
static bool tellIfMissing(const ListsFound &found)
{
    if (found.entry.present)
        return false;
    tellError(DataFile::tr("GLOSK.DAT is missing") + u'\n' + whereTheListIs(found));
    return true;
}

// Each list that is not there, or cannot be opened, on standard error; returns whether all can.
static bool tellListsMissing(const DataFileReader &reader, const ListsFound &found)
{
    bool allThere = true;
    for (qsizetype list = 0; list < found.lists.size(); ++list) {
        try {
            if (!found.lists[list].entry.present)
                throw AppError(missingListReport(found.lists[list]).error);
            checkOpen(reader.files()[size_t(list)]);
        } catch (const AppError &error) {
            tellError(errorBoxText(error.message()));
            allThere = false;
        }
    }
    return allThere;
}

static LookupStatus tellWhich()
{
    DataFileReader reader = programsReader();
    const ListsFound found = reader.findLists();
    if (tellIfMissing(found))
        return LookupFailed;
    const bool allThere = tellListsMissing(reader, found);
    QString text;
    for (qsizetype list = 0; list < found.lists.size(); ++list) {
        if (reader.files()[size_t(list)].state() == ReadOnlyFile::State::Open)
            text += QDir::toNativeSeparators(found.lists[list].path) + u'\n'
                    + dataFileReport(found.lists[list].entry.lastWritten) + u'\n';
    }
    return writeText(StandardStream::Output, text) && allThere ? RowsPrinted : LookupFailed;
}

static RowsOutput::Kind outputKind(bool quiet)
{
    if (quiet)
        return RowsOutput::Kind::Quiet;
    return isTerminal(StandardStream::Output) ? RowsOutput::Kind::Terminal : RowsOutput::Kind::Pipe;
}

static void tellTextsNotFound(const LookupQuery &query, const QList<bool> &textsFound)
{
    for (qsizetype text = 0; text < textsFound.size(); ++text) {
        if (!textsFound[text])
            tellError(Lookup::tr("nothing for %1").arg(query.texts[text]));
    }
}

// What a look-up prints, besides its query.
struct LookupOptions
{
    bool quiet = false;
    bool namesLists = false;
};

// The rows of Glosk's lists, as the program beside the command reads them. A list that is not
// there or cannot be read is named on standard error, and the status says so unless a quiet
// look-up found rows, as grep's -q does.
static LookupStatus lookUp(const LookupQuery &query, const LookupOptions &options)
{
    DataFileReader reader = programsReader();
    const ListsFound found = reader.findLists();
    if (tellIfMissing(found))
        return LookupFailed;
    for (const ListEntry &list : found.lists) {
        if (!list.entry.present)
            tellError(errorBoxText(missingListReport(list).error));
    }
    RowsOutput output(outputKind(options.quiet), options.namesLists);
    const RowsSink sink{[&](const QString &path) { output.startList(path); },
                        [&](const QList<FoundRow> &rows) { return output.write(rows); },
                        [&] { return output.takeBack(); }};
    const LookupResult result = lookUpRows(reader.files(), reader.lineLimit(), query, sink);
    for (const QString &error : result.errors)
        tellError(errorBoxText(error));
    if (!result.written || !output.finish()) {
        tellError(Lookup::tr("cannot write the rows"));
        return LookupFailed;
    }
    const bool listsFailed = !result.errors.isEmpty() || anyListMissing(found);
    if (listsFailed && !(options.quiet && output.foundAny()))
        return LookupFailed;
    if (!output.foundAny())
        return NoRows;
    if (!options.quiet && !query.byMeaning)
        tellTextsNotFound(query, result.textsFound);
    return RowsPrinted;
}

LookupStatus runLookup(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption exact(QStringLiteral("exact"));
    const QCommandLineOption meaning(QStringLiteral("meaning"));
    const QCommandLineOption quiet(QStringList{QStringLiteral("q"), QStringLiteral("quiet")});
    const QCommandLineOption which(QStringLiteral("which"));
    const QCommandLineOption withList(QStringLiteral("with-list"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({exact, meaning, quiet, withList, which, help, version});
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help))
        return writeText(StandardStream::Output, helpText()) ? RowsPrinted : LookupFailed;
    if (parser.isSet(version))
        return writeText(StandardStream::Output, versionText(CommandName)) ? RowsPrinted
                                                                           : LookupFailed;
    if (parser.isSet(which))
        return tellWhich();
    if (parser.positionalArguments().isEmpty())
        return usageError(Lookup::tr("no TEXT to look up"));
    return lookUp({parser.positionalArguments(), parser.isSet(exact), parser.isSet(meaning)},
                  {parser.isSet(quiet), parser.isSet(withList)});
}
