// SPDX-License-Identifier: GPL-3.0-or-later
// Commands that teach the dictionary, as the dialogs of a translation do.
#include "cli/CliOptions.h"
#include "cli/Commands.h"

#include <tembusa/DataFiles.h>
#include <tembusa/KamusData.h>

namespace tembusa::cli {
namespace {

// The most meanings learn accepts, so at most 1 + 5 = 6 positionals.
constexpr qsizetype kMeanings = 5;

// Appended to the help of both learn and choose.
const QString kDbHelp =
    QStringLiteral("  --db FILE      use this dictionary database instead of the application\n"
                   "                 folder's kamus.mdb");

// Opens the dictionary of --db or the default one; false when it said on
// standard error why it cannot.
bool OpenDictionary(const ParsedArgs& parsed, KamusData& kamus)
{
    // Without --db the dictionary path is left as it was before OpenAll.
    if (parsed.values.contains(QStringLiteral("--db")))
        SetDictionaryPath(parsed.values.value(QStringLiteral("--db")));
    kamus.OpenAll();
    return kamus.Connected();
}

// Joins the non-empty meanings, each quoted, with ", ": meanings "rumah", "", "gedung" give
// "rumah", "gedung" in quotes, for the error message of choose.
QString Listed(const MeaningRow& row)
{
    QStringList meanings;
    for (const QString& meaning : row.Meaning) {
        if (!meaning.isEmpty())
            meanings << QLatin1Char('"') + meaning + QLatin1Char('"');
    }
    return meanings.join(QStringLiteral(", "));
}

// The column of row holding meaning: the same text, else the same text in
// another case; 0 when none does.
qint32 ColumnOf(const MeaningRow& row, const QString& meaning)
{
    // The case-sensitive pass covers every column before the case-insensitive one, so an exact
    // match wins over an earlier column that differs only in case: meanings "Buku", "buku" and the
    // text "buku" give column 2. The result is 1-based, keeping 0 for no match.
    for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (qsizetype n = 0; n < row.Meaning.size(); ++n) {
            if (!row.Meaning.at(n).isEmpty() && row.Meaning.at(n).compare(meaning, cs) == 0)
                return qint32(n) + 1;
        }
    }
    return 0;
}

} // namespace

// The spec asks for at least a word and one meaning and sets no upper bound (-1), so the limit of
// five meanings is checked after parsing.
int RunLearn(const QStringList& args)
{
    const CommandSpec syntax{
        QStringLiteral("tembusa learn [--db FILE] WORD MEANING..."),
        QStringLiteral(
            "Stores WORD (a word or a phrase) with one to five Indonesian meanings, as the\n"
            "dialog for an unknown word does, so the next translation knows it. A word the\n"
            "dictionary holds already keeps its row and gains the meanings it lacks, if\n"
            "they all fit among its five. A word marked not to be translated is refused.\n\n") +
            kDbHelp,
        {QStringLiteral("--db")},
        {},
        2,
        -1};
    ParsedArgs parsed;
    if (const int code = ParseArgs(args, syntax, parsed); code >= 0)
        return code;
    // A word with six meanings gives 7 positionals, more than 6, and is refused before the
    // dictionary is opened.
    if (parsed.positional.size() > 1 + kMeanings)
        return UsageError(syntax, QStringLiteral("a word takes at most five meanings"));
    KamusData kamus;
    if (!OpenDictionary(parsed, kamus))
        return kFailure;
    QString error;
    // A result of 0 counts as failure, and the error StoreWord filled in is printed.
    if (kamus.StoreWord(parsed.positional.at(0), parsed.positional.mid(1), error) == 0) {
        PrintError(error);
        return kFailure;
    }
    return kSuccess;
}

// Exactly two positionals, WORD and MEANING; the meaning is matched against the word's row and
// counted by its column.
int RunChoose(const QStringList& args)
{
    const CommandSpec syntax{
        QStringLiteral("tembusa choose [--db FILE] WORD MEANING"),
        QStringLiteral(
            "Counts a choice of MEANING, one of the meanings of WORD, in the dictionary's\n"
            "usage statistics, as choosing it in the meaning dialog does: a translation\n"
            "that goes by the statistics takes the most chosen meaning. MEANING is matched\n"
            "as written, else without regard to case.\n\n") +
            kDbHelp,
        {QStringLiteral("--db")},
        {},
        2,
        2};
    ParsedArgs parsed;
    if (const int code = ParseArgs(args, syntax, parsed); code >= 0)
        return code;
    KamusData kamus;
    if (!OpenDictionary(parsed, kamus))
        return kFailure;
    const QString word = parsed.positional.at(0);
    QString error;
    const std::optional<MeaningRow> row = kamus.FindMeanings(word, error);
    // An empty optional with an empty error means the word is absent; with a non-empty error the
    // lookup itself failed and that message is printed instead.
    if (!row) {
        PrintError(error.isEmpty()
                       ? QStringLiteral("the word \"%1\" is not in the dictionary").arg(word)
                       : error);
        return kFailure;
    }
    // Only the meaning is trimmed before matching; the word is looked up as given.
    const QString meaning = parsed.positional.at(1).trimmed();
    const qint32 column = ColumnOf(*row, meaning);
    if (column == 0) {
        PrintError(QStringLiteral("the word \"%1\" has no meaning \"%2\"; its meanings are %3")
                       .arg(row->English, meaning, Listed(*row)));
        return kFailure;
    }
    // CountChoice receives the row's id and the 1-based column that ColumnOf found.
    if (!kamus.CountChoice(row->Row, column, error)) {
        PrintError(error);
        return kFailure;
    }
    return kSuccess;
}

} // namespace tembusa::cli
