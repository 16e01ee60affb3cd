// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOptions.h"
#include "cli/Commands.h"
#include "cli/DictBuild.h"

#include <tembusa/DataFiles.h>

#include <cstdio>

namespace tembusa::cli {
namespace {

// Takes exactly one positional FILE and hands it to CreateKamusFile; on failure the error that
// call fills in is printed and the exit code is kFailure.
int RunCreate(const QStringList& args)
{
    // The last two fields are the smallest and largest count of positional arguments, so 1 and 1
    // demand exactly one FILE.
    const CommandSpec syntax{
        QStringLiteral("tembusa dict create FILE"),
        QStringLiteral("Creates an empty dictionary database FILE with the five dictionary\n"
                       "tables. An existing file is never replaced."),
        {},
        {},
        1,
        1};
    ParsedArgs parsed;
    // A non-negative result is the exit code to end with; only a negative one lets the command go
    // on.
    if (const int code = ParseArgs(args, syntax, parsed); code >= 0)
        return code;
    QString error;
    // positional.at(0) exists here because the spec above lets parsing go on only with exactly one
    // positional argument.
    if (!CreateKamusFile(parsed.positional.at(0), error)) {
        PrintError(error);
        return kFailure;
    }
    return kSuccess;
}

} // namespace

// Chooses the subcommand by the first argument and passes the rest (args.mid(1)) to it, so each
// subcommand parses its own options and positionals against its own spec.
int RunDict(const QStringList& args)
{
    const CommandSpec syntax{QStringLiteral("tembusa dict create|import-freedict|build ..."),
                             QStringLiteral("Dictionary commands:\n"
                                            "  create FILE   create an empty dictionary database\n"
                                            "  import-freedict INDEX DICTDZ [--db FILE]\n"
                                            "                import a dictd dictionary\n"
                                            "  build [--db FILE] [--replace]\n"
                                            "                build the default dictionary"),
                             {},
                             {},
                             1,
                             -1};
    if (args.isEmpty())
        return UsageError(syntax, QStringLiteral("missing dictionary command"));
    const QString command = args.at(0);
    if (command == QLatin1String("create"))
        return RunCreate(args.mid(1));
    if (command == QLatin1String("import-freedict"))
        return RunImportFreeDict(args.mid(1));
    if (command == QLatin1String("build"))
        return RunBuild(args.mid(1));
    // An unrecognised first word still goes through ParseArgs with the dict syntax, so any exit
    // code ParseArgs settles on comes first; only when parsing lets the run go on is the word
    // reported as an unknown dictionary command.
    ParsedArgs parsed;
    if (const int code = ParseArgs(args, syntax, parsed); code >= 0)
        return code;
    return UsageError(syntax, QStringLiteral("unknown dictionary command \"%1\"").arg(command));
}

} // namespace tembusa::cli
