// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/DictBuild.h"

#include "cli/CliOptions.h"
#include "cli/CoreLists.h"
#include "cli/FreeDict.h"
#include "cli/KamusWriter.h"

#include <tembusa/DataFiles.h>
#include <tembusa/TextTools.h>

#include <QFileInfo>

namespace tembusa::cli {
namespace {

// Where the Debian package dict-freedict-eng-ind puts its dictionary.
const QString kDefaultFreeDict = QStringLiteral("/usr/share/dictd/freedict-eng-ind");

void PrintResult(const QString& line)
{
    // The result of WriteStdout is ignored, so a failed write of a result line does not change the
    // exit code.
    WriteStdout(StdoutBytes(line + QLatin1Char('\n')));
}

QString TargetPath(const ParsedArgs& parsed)
{
    // The --db value if given, else DictionaryPath().
    return parsed.values.value(QStringLiteral("--db"), DictionaryPath());
}

// Everything a build reads, gathered before any file is created. freeDict is filled only when
// withFreeDict is true.
struct BuildSource
{
    CoreLists core;
    FreeDictContent freeDict;
    bool withFreeDict = false;
};

// Reads everything the build needs before any file is touched.
bool ReadBuildSource(const ParsedArgs& parsed, BuildSource& source, QString& error)
{
    // The core lists are read first; failing here leaves no file touched.
    if (!LoadCoreLists(source.core, error))
        return false;
    if (parsed.Has(QStringLiteral("--no-freedict")))
        return true;
    const QString base = parsed.values.value(QStringLiteral("--freedict"), kDefaultFreeDict);
    const QString index = base + QStringLiteral(".index");
    const QString data = base + QStringLiteral(".dict.dz");
    // A missing FreeDict at the default path is only a warning, and the build goes on with the
    // core lists. A --freedict BASE whose files are missing goes on to ReadFreeDict and fails the
    // build.
    if (!parsed.values.contains(QStringLiteral("--freedict")) &&
        !(QFileInfo::exists(index) && QFileInfo::exists(data))) {
        PrintError(QStringLiteral("the FreeDict English-Indonesian dictionary is not installed "
                                  "(%1 is missing), so the dictionary holds the core lists only; "
                                  "install the Debian package dict-freedict-eng-ind and rebuild "
                                  "to add it")
                       .arg(index));
        return true;
    }
    source.withFreeDict = true;
    return ReadFreeDict(index, data, source.freeDict, error);
}

struct BuildCounts
{
    qint32 core = 0;
    qint32 freeDict = 0;
    // Counts FreeDict headwords not written because the core list already had them. core and
    // freeDict count the rows written.
    qint32 coveredByCore = 0; // FreeDict headwords the core list has
};

bool WriteBuild(const QString& path, const BuildSource& source, BuildCounts& counts, QString& error)
{
    KamusWriter writer;
    // Receives the core rows AddRows finds present already; its value is not reported.
    qint32 present = 0;
    // The core list goes first, so that FreeDict's rows for its words are
    // the ones left out.
    return writer.Begin(path, error) &&
           writer.AddRows(source.core.words, QString(), counts.core, present, error) &&
           writer.AddLists(source.core, error) &&
           writer.AddRows(source.freeDict.headwords, QStringLiteral("Building the dictionary"),
                          counts.freeDict, counts.coveredByCore, error) &&
           writer.Commit(error);
}

// Puts the finished file in place. Without replace an existing file is never
// overwritten. With it a copy of the old dictionary is kept as a backup
// first, then the new content goes into the old file in one transaction,
// so the name always holds one whole dictionary; a failure leaves the old
// file and no backup.
bool PutInPlace(const QString& built, const QString& path, bool replace, QString& backup,
                QString& error)
{
    // Without replace the built file is put in place under the name; on failure the message quotes
    // the name and the cause.
    if (!replace) {
        if (PutNewKamusInPlace(built, path, error))
            return true;
        error =
            QStringLiteral("cannot put the new dictionary in place as \"%1\": %2").arg(path, error);
        return false;
    }
    // FreeBackupName picks a name that is not taken, such as FILE.bak or FILE.bak.1 as the help
    // text says.
    backup = FreeBackupName(path);
    // The backup is made before the install, so a failed backup leaves the old file unchanged.
    if (!BackUpKamusFile(path, backup, error)) {
        error = QStringLiteral("cannot keep the old dictionary as \"%1\": %2; \"%3\" is "
                               "unchanged")
                    .arg(backup, error, path);
        backup.clear();
        return false;
    }
    // When the install fails, the new backup is removed and backup is cleared, so RunBuild reports
    // no backup.
    if (!InstallKamusFile(built, path, error)) {
        RemoveKamusFiles(backup);
        backup.clear();
        error = QStringLiteral("cannot replace \"%1\": %2; the old dictionary is unchanged")
                    .arg(path, error);
        return false;
    }
    return true;
}

} // namespace

int RunImportFreeDict(const QStringList& args)
{
    // Exactly two positional arguments: the .index file and the .dict.dz file.
    const CommandSpec syntax{
        QStringLiteral("tembusa dict import-freedict INDEX DICTDZ [--db FILE]"),
        QStringLiteral(
            "Adds the headwords of a dictd dictionary (INDEX is its .index file, DICTDZ its\n"
            ".dict.dz data) to the dictionary database: the application folder's kamus.mdb,\n"
            "or FILE with --db (created when missing). Each headword gets the first five of\n"
            "its translations. Words the database holds already keep their rows. The import\n"
            "is one transaction: after an error the database is unchanged. Data that\n"
            "inflates to more than 256 MiB is refused as no dictionary."),
        {QStringLiteral("--db")},
        {},
        2,
        2};
    ParsedArgs parsed;
    // A code of 0 or more means the help was printed or a usage error was reported.
    if (const int code = ParseArgs(args, syntax, parsed); code >= 0)
        return code;
    FreeDictContent content;
    QString error;
    if (!ReadFreeDict(parsed.positional.at(0), parsed.positional.at(1), content, error)) {
        PrintError(error);
        return kFailure;
    }
    const QString path = TargetPath(parsed);
    // A new dictionary is made under a temporary name and renamed into place
    // when whole, so a killed import never leaves an empty one.
    const bool created = !LocalFileExists(path);
    const QString target = created ? path + QStringLiteral(".importing") : path;
    if (created) {
        RemoveKamusFiles(target); // left by a run that was killed
        if (!CreateKamusFile(target, error)) {
            PrintError(error);
            return kFailure;
        }
    }
    qint32 written = 0;
    qint32 present = 0;
    bool stored = false;
    {
        KamusWriter writer;
        stored = writer.Begin(target, error) &&
                 writer.AddRows(content.headwords, QStringLiteral("Importing"), written, present,
                                error) &&
                 writer.Commit(error);
    }
    // Only a created dictionary is renamed into place; an existing one already holds the committed
    // rows.
    if (stored && created && !PutNewKamusInPlace(target, path, error)) {
        stored = false;
        error =
            QStringLiteral("cannot put the new dictionary in place as \"%1\": %2").arg(path, error);
    }
    if (!stored) {
        // Only the temporary ".importing" file is removed; an existing dictionary is never deleted
        // here.
        if (created)
            RemoveKamusFiles(target);
        PrintError(error);
        return kFailure;
    }
    // Skipped is read minus written: 1000 headwords read and 900 written give 100 skipped, which
    // is split into affixes, headwords without translation and words already present.
    PrintResult(QStringLiteral("%1 headwords read, %2 rows written, %3 skipped (%4 prefixes and "
                               "suffixes, %5 without translation, %6 already in the dictionary)")
                    .arg(content.read)
                    .arg(written)
                    .arg(content.read - written)
                    .arg(content.affixes)
                    .arg(content.withoutTranslation)
                    .arg(present));
    return kSuccess;
}

int RunBuild(const QStringList& args)
{
    // No positional arguments are accepted.
    const CommandSpec syntax{
        QStringLiteral("tembusa dict build [--db FILE] [--replace] [--freedict BASE | "
                       "--no-freedict]"),
        QStringLiteral(
            "Builds the default dictionary: the project's core word list, rule words, reject\n"
            "and ignore lists, and the FreeDict English-Indonesian dictionary when it is\n"
            "installed (the core list wins for its words). The target is the application\n"
            "folder's kamus.mdb, or FILE with --db.\n\n"
            "An existing dictionary holds the user's learned words and counters and is never\n"
            "overwritten, unless --replace asks for it; the old file is then kept as\n"
            "FILE.bak (or FILE.bak.1, ... when that exists).\n\n"
            "  --freedict BASE   read BASE.index and BASE.dict.dz instead of the Debian\n"
            "                    package's /usr/share/dictd/freedict-eng-ind\n"
            "  --no-freedict     build from the core lists only"),
        {QStringLiteral("--db"), QStringLiteral("--freedict")},
        {QStringLiteral("--replace"), QStringLiteral("--no-freedict")},
        0,
        0};
    ParsedArgs parsed;
    if (const int code = ParseArgs(args, syntax, parsed); code >= 0)
        return code;
    // This is checked after ParseArgs, because ParseArgs takes each option on its own.
    if (parsed.Has(QStringLiteral("--no-freedict")) &&
        parsed.values.contains(QStringLiteral("--freedict")))
        return UsageError(syntax,
                          QStringLiteral("--freedict and --no-freedict exclude each other"));
    const QString path = TargetPath(parsed);
    // Replacing a dictionary that is not there is building one.
    const bool replace = parsed.Has(QStringLiteral("--replace")) && LocalFileExists(path);
    if (LocalFileExists(path) && !replace) {
        PrintError(QStringLiteral("\"%1\" exists already and is left as it is (it may hold learned "
                                  "words); to rebuild it on purpose, run again with --replace, "
                                  "which keeps the old file as a backup")
                       .arg(path));
        return kFailure;
    }
    // The folder is checked before the sources are read, so a bad --db fails before FreeDict is
    // decompressed.
    if (!ParentFolderExists(path)) {
        PrintError(QStringLiteral("cannot build \"%1\": the folder does not exist").arg(path));
        return kFailure;
    }

    BuildSource source;
    QString error;
    if (!ReadBuildSource(parsed, source, error)) {
        PrintError(error);
        return kFailure;
    }
    const QString building = path + QStringLiteral(".building");
    // RemoveKamusFiles clears any ".building" file a killed run left behind, so CreateKamusFile
    // starts fresh.
    RemoveKamusFiles(building); // left over from a run that was killed
    BuildCounts counts;
    QString backup;
    // Any failure in creating, writing or putting in place removes the ".building" file; under
    // replace the old dictionary stays as it was.
    if (!CreateKamusFile(building, error) || !WriteBuild(building, source, counts, error) ||
        !PutInPlace(building, path, replace, backup, error)) {
        RemoveKamusFiles(building);
        PrintError(error);
        return kFailure;
    }
    PrintResult(QStringLiteral("built \"%1\": %2 words (%3 from the core list, %4 from FreeDict), "
                               "%5 rule words, %6 reject words, %7 ignore words")
                    .arg(path)
                    .arg(counts.core + counts.freeDict)
                    .arg(counts.core)
                    .arg(counts.freeDict)
                    .arg(source.core.rules.size())
                    .arg(source.core.rejected.size())
                    .arg(source.core.ignored.size()));
    // backup is set only when an existing file was replaced.
    if (!backup.isEmpty())
        PrintResult(QStringLiteral("the old dictionary is kept as \"%1\"").arg(backup));
    return kSuccess;
}

} // namespace tembusa::cli
