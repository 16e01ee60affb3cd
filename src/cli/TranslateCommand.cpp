// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOptions.h"
#include "cli/Commands.h"

#include <tembusa/DataFiles.h>
#include <tembusa/KamusData.h>
#include <tembusa/TextTools.h>
#include <tembusa/TlrEngine.h>

#include <QSet>
#include <QStringEncoder>

#include <cstdio>
#include <unistd.h>

namespace tembusa::cli {
namespace {

// The run's progress as one updating line on a terminal's standard error.
class TerminalProgress : public ProgressBar
{
public:
    void Visible(bool value) override
    {
        if (!value && m_Shown) {
            std::fputs("\r\033[K", stderr);
            std::fflush(stderr);
            m_Shown = false;
        }
    }
    void Min(qint32) override {}
    void Max(qint32 value) override { m_Max = value; }
    void Value(qint32 value) override
    {
        if (m_Max <= 0)
            return;
        const int width = 30;
        const int filled = int(qint64(value) * width / m_Max);
        std::fprintf(stderr, "\rTranslating [%-*s] sentence %d of %d", width,
                     QByteArray(filled, '#').constData(), value + 1, m_Max);
        std::fflush(stderr);
        m_Shown = true;
    }

private:
    qint32 m_Max = 0;
    bool m_Shown = false;
};

// The unknown words, with the upper case of each kept beside them so a word
// is looked for at once.
class WordList : public UnknownList
{
public:
    qint32 ListCount() const override { return qint32(m_Words.size()); }
    QString List(qint32 index) const override { return m_Words.value(index); }
    void AddItem(const QString& item) override
    {
        m_Words << item;
        m_Upper.insert(AsciiUpper(item));
    }
    bool IsListed(const QString& word) const override { return m_Upper.contains(AsciiUpper(word)); }
    const QStringList& Words() const { return m_Words; }

private:
    QStringList m_Words;
    QSet<QString> m_Upper;
};

// Standard output as the translation is made: UTF-8, the same bytes as the
// whole translation written at once. A failed write stops the run.
class StdoutStream : public TargetStream
{
public:
    explicit StdoutStream(TlrEngine& engine) : m_Engine(engine) {}

    void Append(const QString& text) override
    {
        if (m_Failed)
            return;
        m_Buffer += m_Encoder.encode(m_Terminal ? TerminalSafe(text) : text);
        if (m_Buffer.size() >= kFlushSize)
            Flush();
    }

    // False when something could not be written.
    bool Finish()
    {
        m_Buffer += m_Encoder.encode(QStringView());
        Flush();
        return !m_Failed;
    }

private:
    static constexpr qsizetype kFlushSize = 1 << 16;

    void Flush()
    {
        if (!m_Failed && !WriteStdout(m_Buffer)) {
            m_Failed = true;
            m_Engine.StopTranslate();
        }
        m_Buffer.clear();
    }

    TlrEngine& m_Engine;
    const bool m_Terminal = IsTerminal(stdout);
    // Keeps a character split between two pieces whole.
    QStringEncoder m_Encoder{QStringConverter::Utf8};
    QByteArray m_Buffer;
    bool m_Failed = false;
};

bool WriteWordList(const QString& fileName, const QStringList& words, QString& error)
{
    QByteArray bytes;
    for (const QString& word : words)
        bytes += word.toUtf8() + '\n';
    return SaveFile(fileName, bytes, error);
}

bool WriteWordCounts(const QString& fileName, const std::vector<UnknownWordCount>& counts,
                     QString& error)
{
    QByteArray bytes;
    for (const UnknownWordCount& count : counts)
        bytes += count.Word.toUtf8() + '\t' + QByteArray::number(count.Count) + '\n';
    return SaveFile(fileName, bytes, error);
}

// Points the dictionary at --db, or says why the file is unusable.
void UseDictionaryOption(const ParsedArgs& parsed)
{
    if (parsed.values.contains(QStringLiteral("--db")))
        SetDictionaryPath(parsed.values.value(QStringLiteral("--db")));
}

// The dictionary has said on standard error, in one line, what is wrong.
int DictionaryFailure()
{
    return kFailure;
}

} // namespace

int RunTranslate(const QStringList& args)
{
    const CommandSpec syntax{
        QStringLiteral("tembusa translate [--db FILE] [--ask] [--unknown OUT] "
                       "[--unknown-counts OUT]\n"
                       "                         [--natural] [FILE]"),
        QStringLiteral(
            "Translates the English text of FILE (standard input when absent) into Indonesian\n"
            "and prints exactly the translation.\n\n"
            "  --db FILE      use this dictionary database instead of the application\n"
            "                 folder's kamus.mdb\n"
            "  --ask          ask on the terminal which meaning to take when a word has\n"
            "                 several; without it the most chosen meaning is taken\n"
            "  --unknown OUT  write the words the dictionary did not know to OUT, one per line\n"
            "  --unknown-counts OUT\n"
            "                 write each word the dictionary did not know to OUT with how\n"
            "                 often it occurs: the word, TAB, the count; most frequent first,\n"
            "                 equal counts in the order the words first occur\n"
            "  --natural      natural Indonesian: verb prefixes joined by Indonesian sound\n"
            "                 rules, possessives as -nya, no prefix on an English word"),
        {QStringLiteral("--db"), QStringLiteral("--unknown"), QStringLiteral("--unknown-counts")},
        {QStringLiteral("--ask"), QStringLiteral("--natural")},
        0,
        1};
    ParsedArgs parsed;
    if (const int code = ParseArgs(args, syntax, parsed); code >= 0)
        return code;
    QString text;
    QString error;
    if (!ReadInputText(parsed.positional.value(0), text, error)) {
        PrintError(error);
        return kFailure;
    }
    UseDictionaryOption(parsed);
    TlrEngine engine;
    if (!engine.Connected())
        return DictionaryFailure();

    TerminalProgress progress;
    WordList unknown;
    if (isatty(STDERR_FILENO))
        engine.m_ProgressBar(&progress);
    engine.m_UnknownList(&unknown);
    engine.m_UseStatistic(!parsed.Has(QStringLiteral("--ask")));
    engine.m_Natural(parsed.Has(QStringLiteral("--natural")));
    StdoutStream out(engine);
    engine.TranslateTo(text, out);
    text.clear();
    // A dictionary that could not be read stops the run: what was written
    // so far was translated before the failure, and nothing after it is.
    if (!engine.DictionaryFailure().isEmpty())
        return kFailure;

    // Only a stop of the user's own (s in a question) leaves the flag set
    // with the output whole.
    const bool stopped = engine.StopRequested();
    if (!out.Finish()) {
        PrintError(QStringLiteral("cannot write to standard output: %1").arg(StdoutError()));
        return kFailure;
    }
    const QString unknownFile = parsed.values.value(QStringLiteral("--unknown"));
    if (!unknownFile.isEmpty() && !WriteWordList(unknownFile, unknown.Words(), error)) {
        PrintError(error);
        return kFailure;
    }
    const QString countsFile = parsed.values.value(QStringLiteral("--unknown-counts"));
    if (!countsFile.isEmpty() && !WriteWordCounts(countsFile, engine.UnknownCounts(), error)) {
        PrintError(error);
        return kFailure;
    }
    // The user's own stop is no failure: scripts have always seen 0 here.
    if (stopped)
        PrintError(QStringLiteral("the translation was stopped (s); the output ends with the "
                                  "sentence where it stopped"));
    return kSuccess;
}

int RunLookup(const QStringList& args)
{
    const CommandSpec syntax{
        QStringLiteral("tembusa lookup [--db FILE] WORD..."),
        QStringLiteral("Looks each WORD up in the dictionary and prints one line per word: the\n"
                       "lookup's result (a meaning ends with one blank), TAB, and the outcome\n"
                       "code in decimal (0 found, 4 found with a capital, 100 not found, ...).\n\n"
                       "  --db FILE      use this dictionary database instead of the application\n"
                       "                 folder's kamus.mdb"),
        {QStringLiteral("--db")},
        {},
        1,
        -1};
    ParsedArgs parsed;
    if (const int code = ParseArgs(args, syntax, parsed); code >= 0)
        return code;
    UseDictionaryOption(parsed);
    KamusData kamus;
    kamus.OpenAll();
    if (!kamus.Connected())
        return DictionaryFailure();
    // No questions: the most chosen meaning, and nothing learned.
    kamus.m_UseStatistic(true);
    kamus.LearnOff(true);
    QByteArray out;
    for (const QString& word : std::as_const(parsed.positional)) {
        const QString meaning = kamus.Arti(word);
        // A failed query found nothing, whatever its outcome code says.
        if (!kamus.Failure().isEmpty())
            return kFailure;
        out += StdoutBytes(meaning + QLatin1Char('\t') + QString::number(kamus.Flag()) +
                           QLatin1Char('\n'));
    }
    if (!WriteStdout(out)) {
        PrintError(QStringLiteral("cannot write to standard output: %1").arg(StdoutError()));
        return kFailure;
    }
    return kSuccess;
}

} // namespace tembusa::cli
