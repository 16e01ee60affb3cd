// SPDX-License-Identifier: GPL-3.0-or-later
// tembusa: the command-line client of the translation engine.
#include "cli/CliOptions.h"
#include "cli/Commands.h"

#include <tembusa/DataFiles.h>
#include <tembusa/Error.h>
#include <tembusa/TextTools.h>

#include <csignal>
#include <cstdio>
#include <exception>

using namespace tembusa::cli;

namespace {

// Where this program keeps its files, as the help tells it.
QString FilesHelp()
{
    // The dictionary path is reported whether or not the file exists yet; only the folder
    // comparison below decides which wording the help uses.
    const QString dictionary = tembusa::AppFilePath(QStringLiteral("kamus.mdb"));
    // When the program's own folder is the shared folder, the dictionary sits among the shipped
    // data and one location is enough; otherwise the user's copy and the shipped data's folder are
    // named separately.
    if (tembusa::AppFolder() == tembusa::SharedFolder())
        return QStringLiteral("Files: the dictionary is %1; the program's other data files\n"
                              "sit beside it.")
            .arg(dictionary);
    return QStringLiteral(
               "Files: your dictionary is %1 ($XDG_DATA_HOME/rumbela,\n"
               "by default ~/.local/share/rumbela); on first use it is a copy of the shipped\n"
               "one, and no upgrade replaces it. The shipped data is read from %2.")
        .arg(dictionary, tembusa::SharedFolder());
}

CommandSpec MainSpec()
{
    return {
        QStringLiteral("tembusa COMMAND [ARGS...]"),
        QStringLiteral(
            "English to Indonesian translation from the command line.\n\n"
            "Commands:\n"
            "  translate [--db FILE] [--ask] [--unknown OUT] [--unknown-counts OUT]\n"
            "            [--natural] [FILE]             translate English text into "
            "Indonesian\n"
            "  lookup [--db FILE] WORD...               look words up in the dictionary\n"
            "  learn [--db FILE] WORD MEANING...        teach the dictionary a word\n"
            "  choose [--db FILE] WORD MEANING          count a choice of one of a word's\n"
            "                                           meanings\n"
            "  list paragraphs|sentences|words [FILE]   show how a text is cut into units\n"
            "  dict create FILE                         create an empty dictionary database\n"
            "  dict import-freedict INDEX DICTDZ [--db FILE]\n"
            "                                           import a dictd dictionary\n"
            "  dict build [--db FILE] [--replace]       build the default dictionary\n\n"
            "Each command answers --help. Exit codes: 0 success, 1 failure, 2 wrong usage.\n\n") +
            FilesHelp(),
        {},
        {},
        0,
        -1};
}

int Dispatch(const QStringList& args)
{
    // Running with no arguments at all is wrong usage, reported against the main spec.
    if (args.isEmpty())
        return UsageError(MainSpec(), QStringLiteral("missing command"));
    const QString command = args.at(0);
    // --version is recognised only as the first argument and prints without opening the
    // dictionary.
    if (command == QLatin1String("--version")) {
        std::printf("tembusa %s\n", TEMBUSA_VERSION_STRING);
        return kSuccess;
    }
    // Command names match exactly and case-sensitively; each command gets only the arguments after
    // its name.
    if (command == QLatin1String("translate"))
        return RunTranslate(args.mid(1));
    if (command == QLatin1String("lookup"))
        return RunLookup(args.mid(1));
    if (command == QLatin1String("list"))
        return RunList(args.mid(1));
    if (command == QLatin1String("dict"))
        return RunDict(args.mid(1));
    if (command == QLatin1String("learn"))
        return RunLearn(args.mid(1));
    if (command == QLatin1String("choose"))
        return RunChoose(args.mid(1));
    ParsedArgs parsed;
    // An unrecognised first word still goes through ParseArgs with the main spec; a non-negative
    // code from it ends the run with that code, and only a negative one falls through to the
    // unknown-command error.
    if (const int code = ParseArgs(args, MainSpec(), parsed); code >= 0)
        return code;
    // For example, "tembusa transalte" ends here with the usage error naming "transalte".
    return UsageError(MainSpec(), QStringLiteral("unknown command \"%1\"").arg(command));
}

} // namespace

int main(int argc, char** argv)
{
    // Past the file size limit a write then fails with "File too large" and
    // the command says so, instead of the process being killed unheard.
    std::signal(SIGXFSZ, SIG_IGN);
    QStringList args;
    // File names keep the bytes they have, UTF-8 or not.
    for (int i = 1; i < argc; ++i)
        args << tembusa::DecodeLocalName(argv[i]);
    // A tembusa::Error is reported by its description and any other std::exception by its what()
    // text read as UTF-8; both end the run with kFailure.
    try {
        return Dispatch(args);
    } catch (const tembusa::Error& error) {
        PrintError(error.description());
    } catch (const std::exception& error) {
        PrintError(QString::fromUtf8(error.what()));
    }
    // Reached only after one of the two caught exceptions.
    return kFailure;
}
