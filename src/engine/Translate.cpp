// SPDX-License-Identifier: GPL-3.0-or-later
// The document loop and the translation of one sentence.
#include "engine/TlrEngineImpl.h"

#include <tembusa/ui.h>

#include "engine/Affixes.h"
#include "engine/Natural.h"
#include "engine/TranslationLog.h"
#include "platform/AppFolder.h"
#include "platform/AsciiCase.h"
#include "platform/StopFlag.h"

#include <climits>
#include <exception>
#include <numeric>

namespace tembusa {
namespace {

const QString kSentenceMarks = QStringLiteral(",.?!");

// Sentences whose dictionary reads share one batch, when nothing else needs
// the batch ended sooner: short enough that another process waiting to
// write waits only briefly.
constexpr qint32 kBatchSentences = 32;

// Words Indonesian does without, compared in upper case with the whole word.
bool IsSkippedWord(const QString& word)
{
    if (word.size() > 4)
        return false;
    static const QStringList kSkipped = {
        QStringLiteral("THE"), QStringLiteral("OF"), QStringLiteral("A"),    QStringLiteral("AN"),
        QStringLiteral("BE"),  QStringLiteral("IS"), QStringLiteral("WERE"), QStringLiteral("WAS")};
    return kSkipped.contains(AsciiUpper(word));
}

// A verb with "ulang" after it ("atur ulang"): a verb all the same.
bool IsVerbAgain(const QString& meaning)
{
    return meaning.count(QLatin1Char(' ')) == 1 && meaning.endsWith(QLatin1String(" ulang"));
}

// A word that may be a verb's bare form: no -ing, -ed or -s ending.
bool IsBareVerbForm(const QString& word)
{
    const QString lower = AsciiLower(word);
    return !lower.endsWith(QLatin1String("ing")) && !lower.endsWith(QLatin1String("ed")) &&
           !(lower.endsWith(QLatin1Char('s')) && !lower.endsWith(QLatin1String("ss")));
}

bool IsBeForm(const QString& word)
{
    static const QStringList kWords = {QStringLiteral("is"), QStringLiteral("are"),
                                       QStringLiteral("was"), QStringLiteral("were")};
    return kWords.contains(AsciiLower(word));
}

bool IsSubjectPronoun(const QString& word)
{
    static const QStringList kWords = {QStringLiteral("i"),  QStringLiteral("you"),
                                       QStringLiteral("we"), QStringLiteral("they"),
                                       QStringLiteral("he"), QStringLiteral("she")};
    return kWords.contains(AsciiLower(word));
}

// A word without the mark that ends its sentence.
QString WithoutMark(QString word)
{
    if (!word.isEmpty() && kSentenceMarks.contains(word.back()))
        word.chop(1);
    return word;
}

bool IsListedFlag(qint16 flag)
{
    // Blank or found, control character, sign, digit, or a form of "to be".
    return flag != 0 && flag != 1 && flag != 2 && flag != 3 && flag != 8;
}

qint32 LeadingBlanks(const QString& text, qsizetype from, qsizetype limit)
{
    qsizetype i = from;
    while (i < limit && i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return qint32(i - from);
}

} // namespace

// Where a run's translation goes: into the returned result, to the host's
// stream, or both. Pieces for a stream wait until the run's dictionary batch has
// ended, so a host slow to take them never holds up other writers.
class TlrEngine::Impl::Output
{
public:
    Output(QString* result, TargetStream* stream) : m_Result(result), m_Stream(stream) {}

    void Add(const QString& piece)
    {
        if (m_Result)
            *m_Result += piece;
        if (m_Stream)
            m_Pending += piece;
    }

    void Flush()
    {
        if (m_Stream && !m_Pending.isEmpty()) {
            m_Stream->Append(m_Pending);
            m_Pending.clear();
        }
    }

    bool KeepsTargets() const { return m_Result != nullptr; }

private:
    QString* m_Result;
    TargetStream* m_Stream;
    QString m_Pending;
};

void TlrEngine::Impl::ShowStatus(const QString& text)
{
    if (m_ControlLabel)
        m_ControlLabel->Text(text);
}

void TlrEngine::Impl::ShowStatus(QLatin1String lead, const QString& text)
{
    // Built only for a host that shows it.
    if (m_ControlLabel)
        m_ControlLabel->Text(lead + text);
}

void TlrEngine::Impl::ShowRunControls(bool visible)
{
    if (m_ProgressBar)
        m_ProgressBar->Visible(visible);
    if (m_ControlLabel)
        m_ControlLabel->Visible(visible);
}

void TlrEngine::Impl::BeginReads()
{
    if (!m_InBatch) {
        m_KamusData.BeginBatch();
        m_InBatch = true;
    }
}

void TlrEngine::Impl::EndReads()
{
    if (m_InBatch) {
        m_KamusData.EndBatch();
        m_InBatch = false;
    }
}

void TlrEngine::Impl::ProcessEvents()
{
    Ui& ui = CurrentUi();
    if (m_InBatch && ui.ProcessesEvents()) {
        // The host's handlers may write to the dictionary or wait for the
        // user: no read transaction stays open meanwhile.
        EndReads();
        ui.ProcessEvents();
        BeginReads();
        return;
    }
    ui.ProcessEvents();
}

// Noun groups and possessives in Indonesian order, before the rule words move.
void TlrEngine::Impl::NaturalOrder(QStringList& words, std::vector<qint32>& order)
{
    const WordOrderRules& rules = ReadRules();
    const RuleOf ruleOf = [&rules](const QString& word) -> char {
        const std::vector<qsizetype>* matching = rules.RulesOf(AsciiUpper(word));
        if (!matching || matching->empty())
            return 0;
        return rules.Rule(matching->front()).TypeBA == QLatin1String("B") ? 'B' : 'A';
    };
    // Looked up by the counters and without learning, so that asking for a
    // phrase never asks the user for a meaning.
    const IsPhrase isPhrase = [this](const QString& first, const QString& second) {
        const bool statistic = m_KamusData.m_UseStatistic();
        const bool learnOff = m_KamusData.LearnOff();
        m_KamusData.m_UseStatistic(true);
        m_KamusData.LearnOff(true);
        const bool found = !LookupWord(first + QLatin1Char(' ') + second).isEmpty();
        m_KamusData.m_UseStatistic(statistic);
        m_KamusData.LearnOff(learnOff);
        return found;
    };
    OrderNounGroups(words, NounTable::Builtin(), ruleOf, isPhrase, &order);
    OrderPossessives(words, &order);
}

QString TlrEngine::Impl::LookupWord(const QString& word)
{
    const QString meaning = TrimBlanks(m_KamusData.Arti(word));
    SearchFlag = m_KamusData.Flag();
    if (!meaning.isEmpty()) {
        m_FoundRow = m_KamusData.LastRow();
        m_FoundColumn = m_KamusData.LastColumn();
    }
    return meaning;
}

const WordOrderRules& TlrEngine::Impl::ReadRules()
{
    QVariant rst;
    m_KamusData.LoadRule1(rst);
    const QVariantList rows = rst.toList();
    // Rows equal to the last ones give the same rules; the dictionary hands
    // over the very same rows while they have not changed, which compares at
    // once.
    if (rows == m_RuleRows)
        return m_Rules;
    std::vector<RuleWord> rules;
    rules.reserve(size_t(rows.size()));
    for (const QVariant& row : rows) {
        const QVariantMap columns = row.toMap();
        rules.push_back({columns.value(QStringLiteral("English")).toString(),
                         AsciiUpper(columns.value(QStringLiteral("TypeBA")).toString())});
    }
    m_RuleRows = rows;
    m_Rules = WordOrderRules(std::move(rules));
    return m_Rules;
}

QString TlrEngine::Impl::LookupPhrase(qsizetype& position, const QStringList& words, qsizetype n)
{
    const qsizetype u = words.size() - 1;
    if (!(position < u && position + n <= u))
        return QString();
    QString phrase;
    for (qsizetype k = position; k < position + n; ++k)
        phrase += words.at(k) + QLatin1Char(' ');
    ShowStatus(QLatin1String("Searching..."), phrase);
    const QString meaning = LookupWord(TrimBlanks(phrase));
    if (!meaning.isEmpty())
        position += n - 1;
    ProcessEvents();
    return meaning;
}

void TlrEngine::Impl::AddUnknownWord(const QString& word, qint32 sourceStart, qint32 sourceLength)
{
    // Every occurrence counts, whether the host lists the word or not.
    const qint16 flag = m_KamusData.Flag();
    if (IsListedFlag(flag)) {
        const QString key = AsciiUpper(word);
        const auto known = m_UnknownIndex.constFind(key);
        if (known == m_UnknownIndex.cend()) {
            m_UnknownIndex.insert(key, qint32(m_Unknown.size()));
            m_Unknown.push_back({word, 1, m_SentenceIndex, sourceStart, sourceLength});
        } else {
            ++m_Unknown[size_t(*known)].Count;
        }
    }
    if (m_UnknownList && m_UnknownList->IsListed(word))
        return;
    SearchFlag = flag;
    if (m_UnknownList && IsListedFlag(SearchFlag))
        m_UnknownList->AddItem(word);
}

void TlrEngine::Impl::ClearRunCounts()
{
    m_Origins.Clear();
    m_Unknown.clear();
    m_UnknownIndex.clear();
    m_WordsSeen = 0;
    m_Pieces.clear();
}

void TlrEngine::Impl::PlacePieces(const QString& translation, qint32 targetStart)
{
    // The pieces stand in the translation in their order; the natural mode
    // may have joined them ("-nya"), closed up blanks or raised a capital.
    qsizetype cursor = 0;
    for (const Piece& piece : m_Pieces) {
        QStringView text(piece.text);
        while (!text.isEmpty() && text.front() == QLatin1Char(' '))
            text = text.sliced(1);
        while (!text.isEmpty() && text.back() == QLatin1Char(' '))
            text.chop(1);
        if (text.isEmpty())
            continue;
        cursor += LeadingBlanks(translation, cursor, translation.size());
        // Most words stand where the last one ended, as they were made.
        const QStringView here = QStringView(translation).mid(cursor, text.size());
        qsizetype at = cursor;
        if (here != text && here.compare(text, Qt::CaseInsensitive) != 0)
            at = translation.indexOf(text, cursor, Qt::CaseInsensitive);
        if (at < 0)
            continue;
        m_Origins.Append({targetStart + qint32(at), qint32(text.size()), piece.sourceStart,
                          piece.sourceLength, piece.row, piece.column});
        cursor = at + text.size();
    }
    m_Pieces.clear();
}

void TlrEngine::Impl::MakeNatural(const QString& word, const QString& previous, const QString& next,
                                  bool first, QString& prefix, QString& meaning)
{
    const RootTable& roots = RootTable::Builtin();
    if (meaning.isEmpty()) {
        // An English word stays as written, with no Indonesian prefix on it.
        prefix.clear();
        return;
    }
    const QString lower = AsciiLower(word);
    const bool inflected =
        lower.endsWith(QLatin1String("ing")) || lower.endsWith(QLatin1String("ed")) ||
        (lower.endsWith(QLatin1Char('s')) && !lower.endsWith(QLatin1String("ss")));
    // A sentence that starts with a bare verb is a command: "Save the file"
    // Simpan berkas, not Menyimpan berkas.
    if (first && prefix.isEmpty() && !inflected && IsAsciiCapital(word.front()))
        meaning = CommandForm(meaning, roots);
    // So is one after "please": Silakan periksa.
    if (!first && prefix.isEmpty() && AsciiLower(previous) == QLatin1String("please"))
        meaning = CommandForm(meaning, roots);
    // A participle spelt as its verb after a form of "be" is passive: "is
    // set" diatur.
    static const QStringList kBe = {QStringLiteral("is"),   QStringLiteral("are"),
                                    QStringLiteral("was"),  QStringLiteral("were"),
                                    QStringLiteral("be"),   QStringLiteral("been"),
                                    QStringLiteral("being")};
    static const QStringList kBareParticiples = {QStringLiteral("set"),   QStringLiteral("reset"),
                                                 QStringLiteral("put"),   QStringLiteral("cut"),
                                                 QStringLiteral("read"),  QStringLiteral("run"),
                                                 QStringLiteral("split"), QStringLiteral("shut")};
    if (prefix.isEmpty() && kBe.contains(AsciiLower(previous)) && kBareParticiples.contains(lower))
        prefix = QStringLiteral("di");
    meaning = JoinPrefix(prefix, meaning, roots);
    prefix.clear();
    // A noun that is as often a verb, after the noun it modifies, is named
    // by its root: "print job" tugas cetak, not tugas mencetak.
    const NounTable& nouns = NounTable::Builtin();
    const char previousKind = nouns.Class(AsciiLower(previous));
    const bool afterNoun = !first && (previousKind == 'N' || previousKind == 'V');
    // A participle after its noun is joined by "yang": berkas yang diubah;
    // so is one its rule moved there (item yang dipilih).
    const std::vector<qsizetype>* rules = ReadRules().RulesOf(AsciiUpper(word));
    const bool movedParticiple = rules && !rules->empty() && lower.endsWith(QLatin1String("ed"));
    // So is any participle that opens a phrase of its own: volume yang
    // berhubungan dengan folder.
    const bool participle = nouns.Class(lower) == 'P' || movedParticiple;
    if (afterNoun && !meaning.contains(QLatin1Char(' ')) &&
        ((participle && meaning.startsWith(QLatin1String("di"))) ||
         ((participle || lower.endsWith(QLatin1String("ed"))) && IsPrepositionWord(next)))) {
        meaning = QStringLiteral("yang ") + meaning;
        return;
    }
    if (afterNoun && nouns.Class(lower) == 'V') {
        // An -ing form after a plain noun names the act: "editing area"
        // daerah penyuntingan.
        if (lower.endsWith(QLatin1String("ing"))) {
            if (previousKind == 'N')
                meaning = ActNoun(meaning, roots);
            return;
        }
        QString root;
        QString suffix;
        if (SplitActive(AsciiLower(meaning), roots, root, suffix) && suffix.isEmpty())
            meaning = root;
        return;
    }
    // One word only: "lebih baik" after "to" is no verb. After "not" ("could
    // not open" Tidak dapat membuka) only a word that is no adjective.
    const bool afterNot = AsciiLower(previous) == QLatin1String("not") &&
                          nouns.Class(lower) != 'A' && nouns.Class(lower) != 'P' &&
                          !lower.endsWith(QLatin1String("ed"));
    // A word that is only a noun after "to" is where it leads: ke berkas.
    const bool placeAfterTo =
        AsciiLower(previous) == QLatin1String("to") && nouns.Class(lower) == 'N';
    if (!first && (AsksActiveVerb(previous) || afterNot) && !placeAfterTo &&
        !lower.endsWith(QLatin1String("ing")) &&
        (!meaning.contains(QLatin1Char(' ')) || IsVerbAgain(meaning)))
        meaning = ActiveVerb(meaning, roots);
}

QString TlrEngine::Impl::TranslateSentence(const QString& s)
{
    // Where each word of s begins; order tells for each reordered word which
    // of them it is.
    QStringList tokens = s.split(QLatin1Char(' '));
    std::vector<qint32> starts;
    starts.reserve(size_t(tokens.size()));
    for (qint32 start = 0; const QString& token : std::as_const(tokens)) {
        starts.push_back(start);
        start += qint32(token.size()) + 1;
    }
    std::vector<qint32> order(starts.size());
    std::iota(order.begin(), order.end(), 0);
    if (m_Natural) {
        tokens.append(QString());
        order.push_back(qint32(order.size()));
        NaturalOrder(tokens, order);
        tokens.removeLast();
        order.pop_back();
    }
    // The source span of reordered words first to last, without the mark
    // that ends the sentence.
    const auto sourceSpan = [&](qsizetype first, qsizetype last, qint32& start, qint32& length) {
        qint32 begin = INT_MAX;
        qint32 end = 0;
        for (qsizetype k = first; k <= last; ++k) {
            const size_t token = size_t(order[size_t(k)]);
            qint32 tokenEnd = token + 1 < starts.size() ? starts[token + 1] - 1 : qint32(s.size());
            if (tokenEnd > starts[token] && kSentenceMarks.contains(s.at(tokenEnd - 1)))
                --tokenEnd;
            // An empty word between two blanks is no part of a phrase.
            if (tokenEnd == starts[token] && first < last)
                continue;
            begin = qMin(begin, starts[token]);
            end = qMax(end, tokenEnd);
        }
        if (begin > end)
            begin = end = 0;
        start = m_SentenceBase + begin;
        length = end - begin;
    };
    // The rules' last word is followed by the empty text after the final
    // blank of the reordered sentence.
    QStringList words = OrderWords(std::move(tokens), ReadRules(), &order);
    words.append(QString());
    if (m_Natural) {
        KeepSubjectDemonstratives(words, &order);
        RestoreCapital(words, s.section(QLatin1Char(' '), 0, 0));
    }
    QString out;
    ProcessEvents();
    const WordLookup lookup = [this](const QString& word) {
        return LookupWord(word);
    };
    const qsizetype end = words.size() - 1;
    bool forbids = false;
    for (qsizetype i = 0; i < end; ++i) {
        m_KamusData.LearnOff(true);
        QString prefix;
        const qsizetype first = i;
        m_FoundRow = 0;
        m_FoundColumn = 0;
        // "You have" is no phrase before a participle: Anda telah memasukkan.
        const bool perfectNext =
            m_Natural && (PerfectPart(words, i, NounTable::Builtin()) != 0 ||
                          PerfectPart(words, i + 1, NounTable::Builtin()) != 0);
        // "that" after a noun opens what is said of it (berkas yang Anda
        // jatuhkan): no phrase "that you" bahwa Anda.
        const bool relative =
            m_Natural && i > 0 && AsciiLower(TrimBlanks(words.at(i))) == QLatin1String("that") &&
            NounTable::Builtin().Class(AsciiLower(TrimBlanks(words.at(i - 1)))) == 'N';
        QString meaning = perfectNext || relative ? QString() : LookupPhrase(i, words, 2);
        if (meaning.isEmpty() && m_Natural && NaturalPossessive(i, words, out)) {
            if (m_KeepOrigins) {
                Piece piece{out.endsWith(QLatin1String("itu ")) ? QStringLiteral("itu")
                                                                : QStringLiteral("nya"),
                            0, 0, 0, 0};
                sourceSpan(i, i, piece.sourceStart, piece.sourceLength);
                m_Pieces.push_back(std::move(piece));
            }
            continue;
        }
        // A phrase that starts a sentence with a bare verb is a command too:
        // "Wait for" Tunggu.
        if (m_Natural && i > first && first == 0 && !words.at(first).isEmpty() &&
            IsAsciiCapital(words.at(first).front()) && IsBareVerbForm(TrimBlanks(words.at(first))))
            meaning = CommandForm(meaning, RootTable::Builtin());
        // "is not" before a thing denies what it is: bukan folder.
        if (m_Natural && i == first + 1 && i + 1 < end &&
            AsciiLower(TrimBlanks(words.at(i))) == QLatin1String("not") &&
            AsciiLower(meaning) == QLatin1String("tidak") &&
            NamesThing(TrimBlanks(words.at(i + 1)), NounTable::Builtin()))
            meaning = QStringLiteral("bukan");
        if (!meaning.isEmpty())
            m_WordsSeen += qint32(i - first + 1);
        if (meaning.isEmpty()) {
            QString w = TrimBlanks(words.at(i));
            const char perfect = m_Natural ? PerfectPart(words, i, NounTable::Builtin()) : 0;
            // "is" links a noun only (adalah) and is left out before anything else.
            if (m_Natural && !TrimBlanks(out).isEmpty() && i + 1 < end &&
                BeMeaning(w, TrimBlanks(words.at(i + 1)), NounTable::Builtin(), meaning)) {
                ++m_WordsSeen;
            } else if (perfect == 'H' || perfect == 'J') {
                // "have inserted" telah memasukkan; "have just inserted" baru
                // saja memasukkan, "have already" sudah.
                const QString next = AsciiLower(TrimBlanks(words.at(i + 1)));
                if (perfect == 'J')
                    meaning = AsciiLower(w) == QLatin1String("just") ? QStringLiteral("baru saja")
                                                                     : QStringLiteral("sudah");
                else if (next != QLatin1String("just") && next != QLatin1String("already"))
                    meaning = QStringLiteral("telah");
                if (IsAsciiCapital(w.front()))
                    meaning = AsciiCapitalizeFirst(meaning);
                ++m_WordsSeen;
            } else if (!w.isEmpty() && !IsSkippedWord(w)) {
                ShowStatus(QLatin1String("Searching..."), w);
                // The mark that ends the sentence is put back by the loop.
                if (kSentenceMarks.contains(w.back()))
                    w.chop(1);
                // Brackets, quotes and a colon around a word are kept round
                // its meaning: "(deprecated)" (usang).
                QString lead;
                QString trail;
                if (m_Natural)
                    SplitWrapping(w, lead, trail);
                meaning = TranslateWord(w, prefix, lookup);
                if (m_Natural) {
                    MakeNatural(w, i > 0 ? TrimBlanks(words.at(i - 1)) : QString(),
                                i + 1 < end ? TrimBlanks(words.at(i + 1)) : QString(),
                                TrimBlanks(out).isEmpty(), prefix, meaning);
                    if (perfect == 'P' && !meaning.contains(QLatin1Char(' ')))
                        meaning = ActiveVerb(meaning, RootTable::Builtin());
                    // "the file that you open" berkas yang Anda buka: the
                    // verb after its subject is bare.
                    const bool relativeVerb =
                        i >= 3 &&
                        AsciiLower(TrimBlanks(words.at(i - 2))) == QLatin1String("that") &&
                        IsSubjectPronoun(TrimBlanks(words.at(i - 1))) &&
                        NounTable::Builtin().Class(AsciiLower(TrimBlanks(words.at(i - 3)))) == 'N';
                    if (forbids || relativeVerb)
                        meaning = CommandForm(meaning, RootTable::Builtin());
                    // "Local files only": only at the end is saja.
                    if (AsciiLower(w) == QLatin1String("only") && i > 0 && i + 1 == end &&
                        TakesNya(TrimBlanks(words.at(i - 1))) &&
                        AsciiLower(meaning) == QLatin1String("hanya"))
                        meaning = QStringLiteral("saja");
                    // "You are not the owner": bukan pemilik.
                    if (AsciiLower(w) == QLatin1String("not") && i > 0 && i + 1 < end &&
                        IsBeForm(TrimBlanks(words.at(i - 1))) &&
                        AsciiLower(meaning) == QLatin1String("tidak") &&
                        NamesThing(TrimBlanks(words.at(i + 1)), NounTable::Builtin()))
                        meaning = QStringLiteral("bukan");
                    // "No file selected": there is none, Tidak ada berkas.
                    if (AsciiLower(w) == QLatin1String("no") && i + 1 < end &&
                        NounTable::Builtin().Class(AsciiLower(TrimBlanks(words.at(i + 1)))) != 0 &&
                        AsciiLower(meaning) == QLatin1String("tidak"))
                        meaning += QStringLiteral(" ada");
                    // "to" before its object leads somewhere: ke berkas; so
                    // does one before a word that is only a noun (ke folder).
                    if (AsciiLower(w) == QLatin1String("to") && i + 1 < end &&
                        (OpensNounGroup(AsciiLower(TrimBlanks(words.at(i + 1)))) ||
                         NounTable::Builtin().Class(
                             AsciiLower(WithoutMark(TrimBlanks(words.at(i + 1))))) == 'N') &&
                        AsciiLower(meaning) == QLatin1String("untuk"))
                        meaning = QStringLiteral("ke");
                    // A sentence that starts "By" names an order: Berdasarkan
                    // Tanggal.
                    if (first == 0 && AsciiLower(w) == QLatin1String("by") && i + 1 < end)
                        meaning = QStringLiteral("Berdasarkan");
                }
                ++m_WordsSeen;
                if (meaning.isEmpty()) {
                    meaning = w;
                    m_FoundRow = 0;
                    m_FoundColumn = 0;
                    // A word whose lookup was stopped is not known to be unknown.
                    if (!g_StopFlag) {
                        qint32 start = 0;
                        qint32 length = 0;
                        sourceSpan(i, i, start, length);
                        AddUnknownWord(w, start, length);
                    }
                }
                meaning = lead + meaning + trail;
                ProcessEvents();
            }
        }
        // A sentence that starts "Do not" or "Don't" forbids: Jangan, and
        // its verb is a command (Jangan tampilkan).
        forbids = false;
        if (m_Natural && first == 0 && AsciiLower(meaning) == QLatin1String("tidak") &&
            (i > first || AsciiLower(TrimBlanks(words.at(i))) == QLatin1String("don't"))) {
            meaning = QStringLiteral("Jangan");
            forbids = true;
        }
        if (m_KeepOrigins && !(prefix.isEmpty() && meaning.isEmpty())) {
            Piece piece{prefix.isEmpty() ? meaning : prefix + meaning, 0, 0, m_FoundRow,
                        m_FoundColumn};
            sourceSpan(first, i, piece.sourceStart, piece.sourceLength);
            m_Pieces.push_back(std::move(piece));
        }
        out += prefix;
        out += meaning;
        out += QLatin1Char(' ');
        if (g_StopFlag)
            break;
    }
    if (!m_Natural)
        return TrimBlanks(out);
    // The sentence's capital stays at its start, whatever word stands there.
    QString natural = SingleBlanks(TrimBlanks(out));
    if (!s.isEmpty() && IsAsciiCapital(s.front()))
        natural = AsciiCapitalizeFirst(natural);
    return natural;
}

bool TlrEngine::Impl::NaturalPossessive(qsizetype i, const QStringList& words, QString& out)
{
    if (i == 0)
        return false;
    const QString w = TrimBlanks(words.at(i));
    const QString previous = TrimBlanks(words.at(i - 1));
    QString bare = w;
    if (!bare.isEmpty() && kSentenceMarks.contains(bare.back()))
        bare.chop(1);
    // "remove it" menghapusnya.
    if (IsObjectPronoun(words, i) && !TrimBlanks(out).isEmpty()) {
        out = TrimBlanks(out) + QStringLiteral("nya ");
        return true;
    }
    if (AsciiUpper(bare) == QLatin1String("THE") && FollowsPossessor(previous)) {
        out += QStringLiteral("itu ");
        return true;
    }
    if (!IsPossessivePronoun(bare) || !TakesNya(previous) || TrimBlanks(out).isEmpty())
        return false;
    out = TrimBlanks(out) + QStringLiteral("nya ");
    return true;
}

template <typename Next>
void TlrEngine::Impl::RunSentences(const QString& text, qint32 count, Next next, Output& output)
{
    Ui& ui = CurrentUi();
    TranslationLog log(PrepareAppFolder());
    const qint32 lastIndex = count - 1;
    qint32 pos = 1;
    qint32 batched = 0;
    BeginReads();
    UnitSpan sentence;
    for (qint32 i = 0; next(i, sentence); ++i) {
        const QString s = TrimBlanks(SpanText(text, sentence));
        const QString mark =
            !s.isEmpty() && kSentenceMarks.contains(s.back()) ? QString(s.back()) : QString();
        if (m_Control) {
            m_Control->SelStart(sentence.StartPos - 1);
            m_Control->SelLength(sentence.Length);
        }
        if (output.KeepsTargets())
            SetTarget(i, pos, 0);
        if (m_ProgressBar) {
            m_ProgressBar->Min(0);
            m_ProgressBar->Max(lastIndex + 1);
            m_ProgressBar->Value(i);
        }
        ShowStatus(QLatin1String("Processing : "), s);
        ProcessEvents();

        QString t;
        bool blank = false;
        if (s.isEmpty()) {
            // Nothing for this sentence.
        } else if (s.front() == QLatin1Char('\n') || s.front() == QLatin1Char('\r')) {
            // A line break passes through; the log holds the result up to it.
            t = s;
            output.Add(t);
            log.Add(t);
            log.Write();
        } else {
            // Other control characters before the sentence (a TAB) are kept
            // in front of its translation.
            qsizetype lead = 0;
            while (lead < s.size() && s.at(lead).unicode() < 32)
                ++lead;
            m_SentenceIndex = i;
            const qsizetype spanStart = sentence.StartPos - 1;
            const qint32 outer = LeadingBlanks(text, spanStart, spanStart + sentence.Length);
            m_SentenceBase =
                qint32(spanStart) + outer + qint32(lead) + LeadingBlanks(s, lead, s.size());
            m_Pieces.clear();
            try {
                t = TranslateSentence(TrimBlanks(s.mid(lead)));
            } catch (const std::exception&) {
                // A sentence that fails is left out; the run goes on.
                t.clear();
                m_Pieces.clear();
            }
            if (m_KeepOrigins)
                PlacePieces(t, pos - 1 + qint32(lead));
            t = s.left(lead) + t + mark;
            ui.BusyPointer(false);
            t += QLatin1Char(' ');
            output.Add(t);
            log.Add(t);
            t.chop(1);
            blank = true;
        }
        if (output.KeepsTargets())
            SetTarget(i, pos, qint32(t.size()));
        pos += qint32(t.size()) + (blank ? 1 : 0);
        ProcessEvents();
        if (g_StopFlag)
            break;
        if (++batched == kBatchSentences) {
            EndReads();
            output.Flush();
            BeginReads();
            batched = 0;
        }
    }
    EndReads();
    // After a failed read the run stopped; what it made since the last
    // piece handed over is not a translation to use.
    if (m_KamusData.Failure().isEmpty())
        output.Flush();
    ShowRunControls(false);
    log.Close();
    if (g_StopFlag && m_ControlTarget)
        m_ControlTarget->LoadFile(log.Path());
}

QString TlrEngine::Impl::Translate(const QString& sHTML)
{
    // The host may call back into the engine while events are processed:
    // the loop works on its own copies of the text and the sentence table.
    const QString text = sHTML;
    g_StopFlag = false;
    m_KamusData.NewRun();
    ParseUnits(text, m_Units);
    ShowRunControls(true);
    m_KamusData.m_UseStatistic(m_UseStatistic);
    m_KalimatTarget = UnitTable{UnitSpan{}};
    ClearRunCounts();
    m_KeepOrigins = true;

    UnitTable sentences = *m_Units.sentences;
    auto next = [&](qint32 i, UnitSpan& span) {
        if (size_t(i) >= sentences.size())
            return false;
        UnitSpan& sentence = sentences[size_t(i)];
        if (sentence.Length < 0) {
            sentence.Length = 1;
            if (m_Units.sentences && size_t(i) < m_Units.sentences->size())
                (*m_Units.sentences)[size_t(i)].Length = 1;
        }
        span = sentence;
        return true;
    };
    QString result;
    Output output(&result, m_Preview);
    const struct Guard
    {
        Impl& impl;
        ~Guard() { impl.EndReads(); }
    } guard{*this};
    RunSentences(text, qint32(sentences.size()), next, output);
    return result;
}

void TlrEngine::Impl::TranslateTo(const QString& sHTML, TargetStream& out)
{
    const QString text = sHTML;
    g_StopFlag = false;
    m_KamusData.NewRun();
    m_Units = UnitTables{};
    m_KalimatTarget.reset();
    ShowRunControls(true);
    m_KamusData.m_UseStatistic(m_UseStatistic);
    ClearRunCounts();
    m_KeepOrigins = false;

    // The progress bar needs the number of sentences before the first one.
    qint32 count = 0;
    if (m_ProgressBar) {
        SentenceCutter counter(text);
        for (UnitSpan span; counter.Next(span);)
            ++count;
    }
    // A text without sentences still makes one empty step, as in Translate.
    SentenceCutter cutter(text);
    bool any = false;
    auto next = [&](qint32 i, UnitSpan& span) {
        if (cutter.Next(span)) {
            any = true;
            return true;
        }
        if (i == 0 && !any) {
            span = UnitSpan{};
            return true;
        }
        return false;
    };
    Output output(nullptr, &out);
    const struct Guard
    {
        Impl& impl;
        ~Guard() { impl.EndReads(); }
    } guard{*this};
    RunSentences(text, qMax(count, 1), next, output);
}

void TlrEngine::Impl::SetTarget(qint32 index, qint32 startPos, qint32 length)
{
    if (!m_KalimatTarget)
        m_KalimatTarget.emplace();
    if (size_t(index) >= m_KalimatTarget->size())
        m_KalimatTarget->resize(size_t(index) + 1);
    (*m_KalimatTarget)[size_t(index)] = UnitSpan{startPos, startPos + length, length};
}

} // namespace tembusa
