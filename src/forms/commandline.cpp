/*
 * Answers --help and --version before the window's application object is made, and tells whether a
 * start asks for the selection. The raw arguments are scanned first, so an ordinary start makes no
 * application object here. When an answer is due, a short-lived one supplies the program's path
 * and holds the translators while the text is built and written; the outcome of the writing
 * becomes the exit status.
 */
#include "forms/commandline.h"

#include "core/reading/datafilereader.h"
#include "core/translations.h"
#include "core/versiontext.h"
#include "system/consoleoutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdlib>
#include <cstring>

namespace {
// Gives the free functions here a tr() with the context "CommandLine", under which translations
// are looked up; another name in the macro would leave these texts in English.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};
} // namespace

static bool isAsked(int argc, char **argv, const char *option)
{
    // Starts after the program's own name. The whole argument must match, case included:
    // "--help=all" does not count as "--help".
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0)
            return true;
    }
    return false;
}

// The folders the program looks for its list in, in their order, as it reads the list.
static QString listFolders(const DataFileReader::Settings &list)
{
    QString lines;
    for (const QString &folder : dataFileFolders(list.executablePath, list.genericDataFolders))
        lines += QStringLiteral("  ") + QDir::toNativeSeparators(folder) + u'\n';
    return lines;
}

// Needs a living QCoreApplication for the program's path, and the translators installed already,
// since tr() translates at the moment of the call.
static QString helpText(const QString &command)
{
    const DataFileReader::Settings list
            = DataFileReader::forProgram(QCoreApplication::applicationFilePath());
    const QString listName = QFileInfo(dataFilePath(list.executablePath)).fileName();
    // The folders are appended after arg() has filled the first part, so a "%1" in a folder's name
    // stays as it is.
    return CommandLine::tr("Usage: %1 [--help] [--version] [--look-up-selection]\n"
                           "Glosk finds the meaning of acronyms. It shows its list of acronyms in "
                           "a window:\n"
                           "type the start of an acronym and press Enter to select the next one "
                           "that\n"
                           "begins with it.\n"
                           "\n"
                           "It shows each %2 found in these folders, one after another, and after "
                           "the\n"
                           "user's own the lists named a line each in %3; the samples only when "
                           "there\n"
                           "is no other list:\n")
                   .arg(command, listName, QDir::toNativeSeparators(list.listsFile))
           + listFolders(list)
           + CommandLine::tr("\n"
                             "In a terminal, glosk-lookup TEXT... prints the acronyms that begin "
                             "with TEXT.\n"
                             "\n"
                             "      --look-up-selection  look up the text last selected in any "
                             "program:\n"
                             "                           the window comes forward with its row\n"
                             "      --help               show this help and end\n"
                             "      --version            show the version and end\n");
}

bool asksToLookUpTheSelection(int argc, char **argv)
{
    return isAsked(argc, argv, "--look-up-selection");
}

std::optional<int> answerCommandLine(int &argc, char **argv)
{
    // When both options are given, help wins.
    const bool help = isAsked(argc, argv, "--help");
    if (!help && !isAsked(argc, argv, "--version"))
        return std::nullopt;
    // Destroyed on return, as Qt allows one application object at a time. It may take arguments it
    // knows out of argc and argv, so it is made only once an answer is certain.
    QCoreApplication application(argc, argv);
    loadTranslations(application);
    const QString command = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const QString text = help ? helpText(command) : versionText(command);
    return writeText(StandardStream::Output, text) ? EXIT_SUCCESS : EXIT_FAILURE;
}
