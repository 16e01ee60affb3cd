// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOptions.h"
#include "cli/Commands.h"

#include <tembusa/Units.h>

namespace tembusa::cli {

// Takes the listing kind and an optional FILE (one or two positionals), reads the text, cuts it
// into all three unit tables and prints only the chosen one.
int RunList(const QStringList& args)
{
    const CommandSpec syntax{
        QStringLiteral("tembusa list paragraphs|sentences|words [FILE]"),
        QStringLiteral(
            "Cuts the text of FILE (standard input when absent) into paragraphs, sentences\n"
            "and words, and prints the chosen table: for every unit, CR LF, its start and end\n"
            "position, \"-\" and its text. Positions count UTF-16 units from 1."),
        {},
        {},
        1,
        2};
    ParsedArgs parsed;
    if (const int code = ParseArgs(args, syntax, parsed); code >= 0)
        return code;

    // The kind is checked here rather than by ParseArgs, so a wrong kind gets a usage error that
    // names it.
    const QString kind = parsed.positional.at(0);
    if (kind != QLatin1String("paragraphs") && kind != QLatin1String("sentences") &&
        kind != QLatin1String("words"))
        return UsageError(syntax, QStringLiteral("unknown listing \"%1\"").arg(kind));

    QString text;
    QString error;
    // value(1) yields an empty string, not an out-of-range access, when only the kind was given.
    if (!ReadInputText(parsed.positional.value(1), text, error)) {
        PrintError(error);
        return kFailure;
    }
    UnitTables tables;
    ParseUnits(text, tables);
    // The kind was checked above, so anything other than paragraphs or sentences is words; the
    // chosen table is reached through a pointer in tables.
    const UnitTable& table = kind == QLatin1String("paragraphs")  ? *tables.paragraphs
                             : kind == QLatin1String("sentences") ? *tables.sentences
                                                                  : *tables.words;
    // Once one write fails, written stays false and the && skips WriteStdout for every later
    // piece: with pieces a, b, c and b failing, c is never written.
    bool written = true;
    WriteUnits(table, text, [&written](const QString& piece) {
        written = written && WriteStdout(StdoutBytes(piece));
    });
    if (!written) {
        PrintError(QStringLiteral("cannot write to standard output: %1").arg(StdoutError()));
        return kFailure;
    }
    return kSuccess;
}

} // namespace tembusa::cli
