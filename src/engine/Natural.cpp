// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Natural.h"

#include "platform/AsciiCase.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

// Outside any namespace, as Qt's resource macro requires.
static void InitNaturalResources()
{
    // Registers the resource bundle so that the ":/natural/" paths opened by BuiltinList can be
    // found.
    Q_INIT_RESOURCE(Natural);
}

namespace tembusa {
namespace {

// The fields of each line of a tab-separated list, without empty lines and
// comments.
std::vector<QStringList> BuiltinRows(const QString& text)
{
    std::vector<QStringList> rows;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // Lines are split on '\n' only and fields are not trimmed here, so a line of blanks still
        // becomes a one-field row; the table builders drop such rows because they accept only rows
        // of exactly two fields.
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            rows.push_back(line.split(QLatin1Char('\t')));
    }
    return rows;
}

// The text of a list built into the library; empty when it is missing.
QString BuiltinList(const QString& path)
{
    // Registration runs before each open, so a table built before any other setup still finds its
    // file.
    InitNaturalResources();
    QFile file(path);
    // A missing or unreadable resource gives empty text, which yields an empty table rather than
    // an error.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool IsVowel(QChar c)
{
    // Only lower-case ASCII vowels count and 'y' is not one, so callers must pass roots already in
    // lower case.
    return QStringLiteral("aiueo").contains(c);
}

// Words after which "her" is the object, not a possessive ("saw her at"),
// and words that never take "-nya" for a possessive after them.
bool IsFunctionWord(const QString& word)
{
    static const QStringList kWords = {
        QStringLiteral("the"),   QStringLiteral("a"),     QStringLiteral("an"),
        QStringLiteral("to"),    QStringLiteral("at"),    QStringLiteral("in"),
        QStringLiteral("on"),    QStringLiteral("and"),   QStringLiteral("or"),
        QStringLiteral("but"),   QStringLiteral("for"),   QStringLiteral("with"),
        QStringLiteral("from"),  QStringLiteral("that"),  QStringLiteral("this"),
        QStringLiteral("if"),    QStringLiteral("when"),  QStringLiteral("as"),
        QStringLiteral("by"),    QStringLiteral("of"),    QStringLiteral("up"),
        QStringLiteral("down"),  QStringLiteral("out"),   QStringLiteral("back"),
        QStringLiteral("again"), QStringLiteral("away"),  QStringLiteral("too"),
        QStringLiteral("so"),    QStringLiteral("all"),   QStringLiteral("about"),
        QStringLiteral("into"),  QStringLiteral("is"),    QStringLiteral("was"),
        QStringLiteral("be"),    QStringLiteral("not"),   QStringLiteral("very"),
        QStringLiteral("then"),  QStringLiteral("there"), QStringLiteral("here"),
        QStringLiteral("some"),  QStringLiteral("own")};
    // Trailing marks are stripped so "the," or "her." still match the list; leading marks such as
    // "(" are kept, so "(the" does not.
    QString bare = AsciiLower(word);
    while (!bare.isEmpty() && !bare.back().isLetter())
        bare.chop(1);
    return kWords.contains(bare);
}

bool EndsWithMark(const QString& word)
{
    // Only clause marks count; a closing quote or bracket at the end does not.
    return !word.isEmpty() && QStringLiteral(",.?!;:").contains(word.back());
}

bool IsPossessor(const QString& word)
{
    // More than two characters are required, so a lone "'s" is no possessor; only the ASCII
    // apostrophe is matched, in either letter case.
    return word.size() > 2 && AsciiUpper(word).endsWith(QLatin1String("'S"));
}

} // namespace

const RootTable& RootTable::Builtin()
{
    // Built once on the first call and kept for the life of the process; a missing resource leaves
    // it empty for good.
    static const RootTable table = FromText(BuiltinList(QStringLiteral(":/natural/id-roots.tsv")));
    return table;
}

RootTable RootTable::FromText(const QString& text)
{
    RootTable table;
    // Each accepted row is a root, a tab, then the codes of the forms it takes, separated by
    // blanks ("M", "Mk", "Mi", "D", "Dk", "Di" are the codes this code asks for).
    for (const QStringList& fields : BuiltinRows(text)) {
        if (fields.size() == 2)
            table.m_Forms.insert(fields.at(0).trimmed(),
                                 fields.at(1).split(QLatin1Char(' '), Qt::SkipEmptyParts));
    }
    return table;
}

bool RootTable::Takes(const QString& root, const QString& form) const
{
    const auto it = m_Forms.constFind(root);
    // An unknown root takes no form, and a code matches only exactly: "Mk" does not imply "M".
    return it != m_Forms.constEnd() && it->contains(form);
}

QString ActiveForm(const QString& root)
{
    // An empty root is returned as is.
    if (root.isEmpty())
        return root;
    const QChar first = root.front();
    const QChar second = root.size() > 1 ? root.at(1) : QChar();
    // A root of one syllable takes "menge-" (cat: mengecat).
    qsizetype vowels = 0;
    for (QChar c : root)
        vowels += IsVowel(c) ? 1 : 0;
    // One vowel, at most four letters and a consonant first: "bom" gives "mengebom". This test
    // runs before every other case.
    if (vowels == 1 && root.size() <= 4 && !IsVowel(first))
        return QStringLiteral("menge") + root;
    // The root is kept whole: "ambil" gives "mengambil", "hapus" gives "menghapus".
    if (IsVowel(first) || first == QLatin1Char('g') || first == QLatin1Char('h'))
        return QStringLiteral("meng") + root;
    // k, p, t and s drop after the prefix, except before another consonant
    // (memproses, mentransfer, mengkritik, menstabilkan).
    const bool cluster = !second.isNull() && !IsVowel(second);
    if (first == QLatin1Char('k'))
        return QStringLiteral("meng") + (cluster ? root : root.mid(1));
    if (first == QLatin1Char('p'))
        return QStringLiteral("mem") + (cluster ? root : root.mid(1));
    if (first == QLatin1Char('b') || first == QLatin1Char('f') || first == QLatin1Char('v'))
        return QStringLiteral("mem") + root;
    if (first == QLatin1Char('t'))
        return QStringLiteral("men") + (cluster ? root : root.mid(1));
    if (first == QLatin1Char('s'))
        return cluster ? QStringLiteral("men") + root : QStringLiteral("meny") + root.mid(1);
    if (QStringLiteral("cdjz").contains(first))
        return QStringLiteral("men") + root;
    // Any other first letter (l, m, n, r, w, y, or anything outside ASCII lower case) takes bare
    // "me": "lihat" gives "melihat".
    return QStringLiteral("me") + root;
}

bool SplitActive(const QString& word, const RootTable& roots, QString& root, QString& suffix)
{
    // Every form ActiveForm makes begins with "me", so no other word can be split.
    if (!word.startsWith(QLatin1String("me")))
        return false;
    // Longer prefixes come first; "me" matches every candidate word, so trying it first would only
    // cost lookups before the longer ones.
    static const QString kPrefixes[] = {QStringLiteral("menge"), QStringLiteral("meny"),
                                        QStringLiteral("meng"),  QStringLiteral("mem"),
                                        QStringLiteral("men"),   QStringLiteral("me")};
    static const QString kSuffixes[] = {QStringLiteral("kan"), QStringLiteral("i"), QString()};
    for (const QString& prefix : kPrefixes) {
        if (!word.startsWith(prefix))
            continue;
        const QString rest = word.mid(prefix.size());
        // The candidates put back each consonant that ActiveForm may drop; the final check rejects
        // a candidate whose restored letter was not really dropped.
        const QString candidates[] = {rest, QStringLiteral("k") + rest, QStringLiteral("p") + rest,
                                      QStringLiteral("t") + rest, QStringLiteral("s") + rest};
        // Suffixes are the outer loop, so a split with "-kan" wins over one with "-i", which wins
        // over none.
        for (const QString& suffixText : kSuffixes) {
            for (const QString& candidate : candidates) {
                if (!candidate.endsWith(suffixText))
                    continue;
                const QString base = candidate.left(candidate.size() - suffixText.size());
                // A split is accepted only when rebuilding it reproduces the word exactly. Example
                // "menampilkan": prefix "men", rest "ampilkan", candidate "tampilkan", suffix
                // "kan", base "tampil"; if the table has "tampil", ActiveForm gives "menampil" and
                // "menampil" + "kan" matches.
                if (base.size() < 2 || !roots.Has(base) || ActiveForm(base) + suffixText != word)
                    continue;
                root = base;
                suffix = suffixText;
                return true;
            }
        }
    }
    // On failure root and suffix are left untouched.
    return false;
}

namespace {

// di- with the suffix the root takes: the suffix of the active form when the
// table allows it, else the bare root, else -kan, else -i.
QString PassiveForm(const QString& root, const QString& suffix, const RootTable& roots)
{
    // Example: root "tampil" with suffix "kan" and the code "Dk" gives "ditampilkan".
    if (suffix == QLatin1String("kan") && roots.Takes(root, QStringLiteral("Dk")))
        return QStringLiteral("di") + root + suffix;
    if (suffix == QLatin1String("i") && roots.Takes(root, QStringLiteral("Di")))
        return QStringLiteral("di") + root + suffix;
    // An active form listed with the same suffix ("Mk" or "Mi") is taken to allow the passive with
    // it too.
    if (!suffix.isEmpty() && roots.Takes(root, QStringLiteral("M") + suffix.left(1)))
        return QStringLiteral("di") + root + suffix;
    if (roots.Takes(root, QStringLiteral("D")))
        return QStringLiteral("di") + root;
    if (roots.Takes(root, QStringLiteral("Dk")))
        return QStringLiteral("di") + root + QStringLiteral("kan");
    if (roots.Takes(root, QStringLiteral("Di")))
        return QStringLiteral("di") + root + QStringLiteral("i");
    // Empty when the table lists no form for di-; callers then keep the meaning unchanged.
    return QString();
}

// Used when the word came without a suffix: the bare active form wins, then "-kan", then "-i". A
// root listed only with "Mk", such as "tampil", gives "menampilkan". Empty when no active code is
// listed.
QString ActiveWithSuffix(const QString& root, const RootTable& roots)
{
    if (roots.Takes(root, QStringLiteral("M")))
        return ActiveForm(root);
    if (roots.Takes(root, QStringLiteral("Mk")))
        return ActiveForm(root) + QStringLiteral("kan");
    if (roots.Takes(root, QStringLiteral("Mi")))
        return ActiveForm(root) + QStringLiteral("i");
    return QString();
}

// The root and suffix of a verb given as root, command form or active form:
// "tolak", "tampilkan" and "menampilkan" all give their root.
bool SplitVerb(const QString& word, const RootTable& roots, QString& root, QString& suffix)
{
    // An active form is split first, so "menampilkan" yields "tampil" and "kan" rather than being
    // taken as a root.
    if (SplitActive(word, roots, root, suffix))
        return true;
    // The bare root is tried before any suffix is stripped, so a root listed with a final "i" or
    // "kan" stays whole instead of losing those letters.
    if (roots.Has(word)) {
        root = word;
        suffix.clear();
        return true;
    }
    for (const QString& s : {QStringLiteral("kan"), QStringLiteral("i")}) {
        const QString base = word.left(word.size() - s.size());
        // A command form counts only when the table lists the active form with the same suffix:
        // "tampilkan" splits to "tampil" only if "tampil" has "Mk".
        if (word.endsWith(s) && roots.Takes(base, QStringLiteral("M") + s.left(1))) {
            root = base;
            suffix = s;
            return true;
        }
    }
    return false;
}

// The root and suffix of a passive form ("ditolak" tolak, "ditampilkan"
// tampil + "kan").
bool SplitPassive(const QString& word, const RootTable& roots, QString& root, QString& suffix)
{
    // The di- prefix never changes the root's first sound, so the rest is looked up directly.
    if (!word.startsWith(QLatin1String("di")))
        return false;
    const QString rest = word.mid(2);
    for (const QString& s : {QStringLiteral("kan"), QStringLiteral("i"), QString()}) {
        if (!rest.endsWith(s))
            continue;
        const QString base = rest.left(rest.size() - s.size());
        // The code asked for is "D" plus the suffix's first letter: "Dk", "Di", or "D" for no
        // suffix, tried in that order.
        if (roots.Takes(base, QStringLiteral("D") + s.left(1))) {
            root = base;
            suffix = s;
            return true;
        }
    }
    return false;
}

} // namespace

namespace {

// Roots that are verbs without meN- ("dia datang", "untuk pergi"): the
// table lists meN- forms of them with another sense (mendatang "coming").
bool StaysBare(const QString& root)
{
    static const QStringList kRoots = {
        QStringLiteral("datang"),  QStringLiteral("pergi"),   QStringLiteral("pulang"),
        QStringLiteral("tidur"),   QStringLiteral("duduk"),   QStringLiteral("tiba"),
        QStringLiteral("jatuh"),   QStringLiteral("lahir"),   QStringLiteral("mati"),
        QStringLiteral("hidup"),   QStringLiteral("tinggal"), QStringLiteral("naik"),
        QStringLiteral("turun"),   QStringLiteral("masuk"),   QStringLiteral("keluar"),
        QStringLiteral("kembali"), QStringLiteral("bangun"),  QStringLiteral("mandi"),
        QStringLiteral("makan"),   QStringLiteral("minum"),   QStringLiteral("tahu"),
        QStringLiteral("ingat"),   QStringLiteral("lupa"),    QStringLiteral("suka"),
        QStringLiteral("mau"),     QStringLiteral("ingin"),   QStringLiteral("tanya"),
        QStringLiteral("gagal"),   QStringLiteral("ada"),     QStringLiteral("bisa")};
    // Checked only for a root that came without a suffix, so "kembalikan" may still become
    // "mengembalikan".
    return kRoots.contains(root);
}

} // namespace

QString ActiveVerb(const QString& meaning, const RootTable& roots)
{
    // Only the first word is changed; the rest, with its leading blank, is appended unchanged.
    const qsizetype blank = meaning.indexOf(QLatin1Char(' '));
    const QString first = blank < 0 ? meaning : meaning.left(blank);
    const QString rest = blank < 0 ? QString() : meaning.mid(blank);
    const QString word = AsciiLower(first);
    QString root;
    QString suffix;
    QString active;
    // An active form is already right and keeps its original case.
    if (SplitActive(word, roots, root, suffix))
        return meaning;
    if (SplitPassive(word, roots, root, suffix))
        active = suffix.isEmpty() ? ActiveWithSuffix(root, roots) : ActiveForm(root) + suffix;
    // A bare root only when it is a verb in its own right ("buka" membuka);
    // "sekolah" after "to" is a place, not menyekolahkan.
    else if (SplitVerb(word, roots, root, suffix) &&
             (!suffix.isEmpty() || roots.Takes(root, QStringLiteral("M"))) &&
             !(suffix.isEmpty() && StaysBare(root)))
        active = ActiveForm(root) + suffix;
    if (active.isEmpty())
        return meaning;
    // A non-empty result implies a non-empty first word, since an empty word splits into nothing;
    // "Ditolak" gives "Menolak".
    if (IsAsciiCapital(first.front()))
        active = AsciiCapitalizeFirst(active);
    return active + rest;
}

bool AsksActiveVerb(const QString& previousWord)
{
    static const QStringList kWords = {
        QStringLiteral("to"),     QStringLiteral("can"),  QStringLiteral("cannot"),
        QStringLiteral("could"),  QStringLiteral("will"), QStringLiteral("would"),
        QStringLiteral("should"), QStringLiteral("must"), QStringLiteral("may"),
        QStringLiteral("might"),  QStringLiteral("i"),    QStringLiteral("you"),
        QStringLiteral("he"),     QStringLiteral("she"),  QStringLiteral("we"),
        QStringLiteral("they"),   QStringLiteral("who")};
    // Compared after lower-casing with no marks stripped, so "to," does not match.
    return kWords.contains(AsciiLower(previousWord));
}

QString JoinPrefix(const QString& prefix, const QString& meaning, const RootTable& roots)
{
    const bool passive = prefix == QLatin1String("di");
    // Any prefix other than "di" or "me" is glued on unchanged.
    if (!passive && prefix != QLatin1String("me"))
        return prefix + meaning;
    const qsizetype blank = meaning.indexOf(QLatin1Char(' '));
    const QString first = blank < 0 ? meaning : meaning.left(blank);
    const QString rest = blank < 0 ? QString() : meaning.mid(blank);
    // A capital marks a sentence's first word; the forms are made in lower case.
    const bool capital = !first.isEmpty() && IsAsciiCapital(first.front());
    const QString word = AsciiLower(first);
    QString root;
    QString suffix;
    QString joined;
    // The first word is reduced to root and suffix whether it came as root, command form or active
    // form, so "me" or "di" can rebuild it: "menampilkan" with "di" gives "ditampilkan" when the
    // table allows.
    if (SplitVerb(word, roots, root, suffix)) {
        if (passive)
            joined = PassiveForm(root, suffix, roots);
        else
            joined = suffix.isEmpty() ? ActiveWithSuffix(root, roots) : ActiveForm(root) + suffix;
    }
    if (joined.isEmpty())
        return meaning;
    if (capital)
        joined = AsciiCapitalizeFirst(joined);
    return joined + rest;
}

QString CommandForm(const QString& meaning, const RootTable& roots)
{
    const qsizetype blank = meaning.indexOf(QLatin1Char(' '));
    const QString first = blank < 0 ? meaning : meaning.left(blank);
    const QString rest = blank < 0 ? QString() : meaning.mid(blank);
    QString root;
    QString suffix;
    // Only an active form changes: "Menampilkan berkas" becomes "Tampilkan berkas"; a root, a
    // passive form or any other word is returned as given.
    if (!SplitActive(AsciiLower(first), roots, root, suffix))
        return meaning;
    QString command = root + suffix;
    if (!first.isEmpty() && IsAsciiCapital(first.front()))
        command = AsciiCapitalizeFirst(command);
    return command + rest;
}

QString ActNoun(const QString& meaning, const RootTable& roots)
{
    QString root;
    QString suffix;
    const QString lower = AsciiLower(meaning);
    // Only a single word is turned into a noun; a meaning with a blank is returned unchanged.
    if (meaning.contains(QLatin1Char(' ')) || !SplitActive(lower, roots, root, suffix))
        return meaning;
    // peN- takes the sound of meN-: menyunting penyuntingan, mencetak
    // pencetakan; the suffix gives way to -an.
    return QStringLiteral("pe") + lower.mid(2, lower.size() - 2 - suffix.size()) +
           QStringLiteral("an");
}

namespace {

// Prepositions among the determiners: after them an -ing form is as often
// the verb of a clause ("for editing files") as a noun.
bool IsPreposition(const QString& lowerWord)
{
    static const QStringList kWords = {
        QStringLiteral("of"),   QStringLiteral("for"),  QStringLiteral("in"),
        QStringLiteral("on"),   QStringLiteral("with"), QStringLiteral("from"),
        QStringLiteral("by"),   QStringLiteral("at"),   QStringLiteral("into"),
        QStringLiteral("as"),   QStringLiteral("per"),  QStringLiteral("without"),
        QStringLiteral("about")};
    // Expects a word already lower-cased and stripped of marks; "to" is not in the list.
    return kWords.contains(lowerWord);
}

// Words after which a noun that is as often a verb is a noun: "the print
// job", "for search results".
bool IsDeterminer(const QString& lowerWord)
{
    static const QStringList kWords = {
        QStringLiteral("the"),   QStringLiteral("a"),       QStringLiteral("an"),
        QStringLiteral("this"),  QStringLiteral("that"),    QStringLiteral("these"),
        QStringLiteral("those"), QStringLiteral("each"),    QStringLiteral("every"),
        QStringLiteral("any"),   QStringLiteral("no"),      QStringLiteral("some"),
        QStringLiteral("all"),   QStringLiteral("your"),    QStringLiteral("my"),
        QStringLiteral("his"),   QStringLiteral("her"),     QStringLiteral("its"),
        QStringLiteral("our"),   QStringLiteral("their"),   QStringLiteral("of"),
        QStringLiteral("for"),   QStringLiteral("in"),      QStringLiteral("on"),
        QStringLiteral("with"),  QStringLiteral("from"),    QStringLiteral("by"),
        QStringLiteral("at"),    QStringLiteral("into"),    QStringLiteral("as"),
        QStringLiteral("per"),   QStringLiteral("without"), QStringLiteral("about"),
        QStringLiteral("new"),   QStringLiteral("other"),   QStringLiteral("same")};
    // Prepositions are listed here too, with "new", "other" and "same", so any of them before a
    // group lets its first word modify.
    return kWords.contains(lowerWord);
}

// Words that open a verb's object: "fill the window", "print your files".
bool StartsObject(const QString& lowerWord)
{
    static const QStringList kWords = {
        QStringLiteral("the"),   QStringLiteral("a"),    QStringLiteral("an"),
        QStringLiteral("this"),  QStringLiteral("that"), QStringLiteral("these"),
        QStringLiteral("those"), QStringLiteral("all"),  QStringLiteral("each"),
        QStringLiteral("every"), QStringLiteral("any"),  QStringLiteral("some"),
        QStringLiteral("your"),  QStringLiteral("my"),   QStringLiteral("his"),
        QStringLiteral("her"),   QStringLiteral("its"),  QStringLiteral("our"),
        QStringLiteral("their")};
    // Unlike IsDeterminer, no prepositions are listed: "for" does not open an object.
    return kWords.contains(lowerWord);
}

// Words after which a participle is a verb: "has modified files".
bool WantsParticiple(const QString& lowerWord)
{
    static const QStringList kWords = {
        QStringLiteral("i"),    QStringLiteral("you"),  QStringLiteral("he"),
        QStringLiteral("she"),  QStringLiteral("it"),   QStringLiteral("we"),
        QStringLiteral("they"), QStringLiteral("who"),  QStringLiteral("which"),
        QStringLiteral("that"), QStringLiteral("has"),  QStringLiteral("have"),
        QStringLiteral("had"),  QStringLiteral("is"),   QStringLiteral("are"),
        QStringLiteral("was"),  QStringLiteral("were"), QStringLiteral("be"),
        QStringLiteral("been"), QStringLiteral("being")};
    // Subjects and auxiliaries: after them a participle is the verb, not a modifier.
    return kWords.contains(lowerWord);
}

// The word without the marks after it, and those marks.
QString Bare(const QString& word, QString* marks = nullptr)
{
    qsizetype end = word.size();
    // Only trailing marks are cut: "files." gives "files" and ".", "(file)" gives "(file" and ")";
    // a word of marks only gives an empty word.
    while (end > 0 && !word.at(end - 1).isLetterOrNumber())
        --end;
    if (marks)
        *marks = word.mid(end);
    return word.left(end);
}

// A name in capitals ("PDF file", "DVI document"): it modifies the noun
// after it; "I" is no name.
bool IsAcronym(const QString& bare)
{
    // Capitals and digits only, with at least one capital and two characters: "PDF" and "MP3"
    // qualify, "123", "Pdf" and "I" do not.
    if (bare.size() < 2)
        return false;
    bool letter = false;
    for (QChar c : bare) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            letter = true;
        else if (!c.isDigit())
            return false;
    }
    return letter;
}

} // namespace

const NounTable& NounTable::Builtin()
{
    static const NounTable table =
        FromText(BuiltinList(QStringLiteral(":/natural/noun-words.tsv")));
    return table;
}

NounTable NounTable::FromText(const QString& text)
{
    NounTable table;
    for (const QStringList& fields : BuiltinRows(text)) {
        // A row needs a word and exactly one class character; the word is stored lower-cased, and
        // a later row for the same word is looked up the same way as the first.
        if (fields.size() == 2 && fields.at(1).trimmed().size() == 1)
            table.m_Classes.insert(AsciiLower(fields.at(0).trimmed()),
                                   fields.at(1).trimmed().at(0).toLatin1());
    }
    return table;
}

char NounTable::Class(const QString& lowerWord) const
{
    auto it = m_Classes.constFind(lowerWord);
    if (it != m_Classes.constEnd())
        return *it;
    // Plurals of nouns: files, boxes, entries.
    QStringList singulars;
    // Singular guesses are tried in this order: "entries" tries "entry", "entri", "entrie";
    // "boxes" tries "box", then "boxe".
    if (lowerWord.endsWith(QLatin1String("ies")))
        singulars << lowerWord.chopped(3) + QLatin1Char('y');
    if (lowerWord.endsWith(QLatin1String("es")))
        singulars << lowerWord.chopped(2);
    // Words in "ss" are no plurals, so "class" never becomes "clas".
    if (lowerWord.endsWith(QLatin1Char('s')) && !lowerWord.endsWith(QLatin1String("ss")))
        singulars << lowerWord.chopped(1);
    for (const QString& singular : singulars) {
        it = m_Classes.constFind(singular);
        // A plural inherits only the noun and verb classes; a direct hit above returns any class.
        if (it != m_Classes.constEnd() && (*it == 'N' || *it == 'V'))
            return *it;
    }
    // Zero means the word is unknown to the table.
    return 0;
}

bool OpensNounGroup(const QString& lowerWord)
{
    return StartsObject(lowerWord);
}

// Reorders English noun groups of up to four words in place so the head noun comes first and its
// modifiers follow in reverse ("the print job" becomes "the job print"). The marks after the group
// stay at its end, and order, when given, is permuted exactly as the words are.
void OrderNounGroups(QStringList& words, const NounTable& nouns, const RuleOf& ruleOf,
                     const IsPhrase& isPhrase, std::vector<qint32>* order)
{
    constexpr qsizetype kLongest = 4;
    // A word list with no elements gives -1 here and the loop does not run.
    const qsizetype last = words.size() - 1; // the empty element after the last blank
    // A group needs at least two words before the empty tail element.
    for (qsizetype i = 0; i + 1 < last; ++i) {
        const QString before = i > 0 ? AsciiLower(Bare(words.at(i - 1))) : QString();
        qsizetype head = -1;
        // The scan covers at most kLongest words, from i to i + 3.
        for (qsizetype k = i; k < last && k - i < kLongest; ++k) {
            const QString& word = words.at(k);
            QString marks;
            const QString bare = Bare(word, &marks);
            // A word starting with a mark such as "(" or a quote, a word of marks only, or a word
            // that has its own rule ends the scan.
            if (bare.isEmpty() || !word.front().isLetterOrNumber() || ruleOf(bare) != 0)
                break;
            const bool acronym = IsAcronym(bare);
            char kind = acronym ? 'N' : nouns.Class(AsciiLower(bare));
            // After an article any participle modifies: "the recorded macro".
            if (kind == 0 && k == i && IsDeterminer(before) && bare.size() > 4 &&
                AsciiLower(bare).endsWith(QLatin1String("ed")))
                kind = 'P';
            // A word the table does not know ends the group.
            if (kind == 0)
                break;
            // An -ing noun that opens a group without an article in front is
            // the verb of its object: "while writing block bitmap".
            if (kind == 'N' && k == i && !IsDeterminer(before) &&
                AsciiLower(bare).endsWith(QLatin1String("ing")))
                kind = 'V';
            // A noun that is as often a verb, followed by an article, is the
            // verb of its sentence: "the document fill the window".
            const bool verb =
                kind == 'V' && k + 1 < last && StartsObject(AsciiLower(Bare(words.at(k + 1))));
            // The head is never the first word of the group and never an acronym, so at least two
            // words always move.
            if (k > i && !acronym && (kind == 'N' || (kind == 'V' && !verb)))
                head = k;
            // A word followed by marks may still be the head, but nothing after it joins the
            // group: "the print job." ends at "job.".
            if (!marks.isEmpty())
                break;
            // May this word modify the next one?
            const bool modifies =
                acronym || kind == 'N' || kind == 'A' ||
                (kind == 'V' && (k > i || (IsDeterminer(before) &&
                                           !(AsciiLower(bare).endsWith(QLatin1String("ing")) &&
                                             IsPreposition(before))))) ||
                (kind == 'P' && (k > i || !WantsParticiple(before)));
            if (!modifies)
                break;
        }
        // With no head nothing moves and the scan restarts at the next word.
        if (head < 0)
            continue;
        // A phrase that starts at the group's last noun ends the group:
        // "Unsupported character set".
        if (head + 1 < last && words.at(head) == Bare(words.at(head)) &&
            !words.at(head + 1).isEmpty() && words.at(head + 1).front().isLetterOrNumber() &&
            isPhrase(words.at(head), Bare(words.at(head + 1))))
            ++head;
        bool phrase = false;
        qsizetype at = i;
        // The first adjacent pair that forms a phrase stops the loop one step past it, so the
        // decrement below points at its first word; with none, at ends as head - 1 while phrase
        // stays false.
        for (; at < head && !phrase; ++at)
            phrase = isPhrase(Bare(words.at(at)), Bare(words.at(at + 1)));
        --at;
        // A phrase that ends the group is its noun: "Unsupported character
        // set" becomes "character set Unsupported".
        if (phrase && at == head - 1 && at > i) {
            QString marks;
            words[head] = Bare(words.at(head), &marks);
            QStringList moved = {words.at(at), words.at(head)};
            for (qsizetype k = at - 1; k >= i; --k)
                moved.append(words.at(k));
            for (qsizetype k = i; k <= head; ++k)
                words[k] = moved.at(k - i);
            words[head] += marks;
            if (order) {
                std::vector<qint32> movedOrder = {(*order)[size_t(at)], (*order)[size_t(head)]};
                for (qsizetype k = at - 1; k >= i; --k)
                    movedOrder.push_back((*order)[size_t(k)]);
                std::copy(movedOrder.begin(), movedOrder.end(), order->begin() + i);
            }
            i = head;
            continue;
        }
        // A phrase that starts the group or sits inside it keeps the whole group in its order.
        if (phrase) {
            // A rule word in front of a two-word phrase would move into it
            // ("Invalid regular expression"): it goes behind the phrase's
            // first word, so that its move leaves it after the phrase.
            if (head == i + 1 && i > 0 && words.at(i - 1) == Bare(words.at(i - 1)) &&
                Bare(words.at(i)) == words.at(i) && ruleOf(before) == 'A') {
                std::swap(words[i - 1], words[i]);
                if (order)
                    std::swap((*order)[size_t(i - 1)], (*order)[size_t(i)]);
                i = head;
            }
            continue;
        }
        QString marks;
        // The head's marks are taken off before the reversal and put back on the word that ends up
        // last, so "print job." gives "job print.".
        words[head] = Bare(words.at(head), &marks);
        std::reverse(words.begin() + i, words.begin() + head + 1);
        if (order)
            std::reverse(order->begin() + i, order->begin() + head + 1);
        words[head] += marks;
        // A rule word in front moves behind the group's first word only: put
        // it so that its move leaves it after the whole group.
        if (i > 0 && (marks.isEmpty() || marks == QLatin1String(".")) &&
            words.at(i - 1) == Bare(words.at(i - 1)) &&
            (ruleOf(before) == 'A' || before == QLatin1String("her"))) {
            const QString moving = words.at(i - 1);
            // Shifts the group's first head - i words one place left and puts the rule word before
            // the last one: "her print job" becomes "job print" then "job her print", which
            // OrderPossessives turns into "job print her".
            for (qsizetype k = i - 1; k < head - 1; ++k)
                words[k] = words.at(k + 1);
            words[head - 1] = moving;
            if (order)
                std::rotate(order->begin() + i - 1, order->begin() + i, order->begin() + head);
        }
        // With the increment that follows, scanning resumes after the group, so moved words are
        // never rescanned.
        i = head;
    }
}

void OrderPossessives(QStringList& words, std::vector<qint32>* order)
{
    // The tail element must be present; the last real word is never taken as a possessor.
    const qsizetype last = words.size() - 1; // the empty element after the last blank
    for (qsizetype i = 0; i + 1 < last; ++i) {
        const QString word = words.at(i);
        const QString next = words.at(i + 1);
        // No swap after a word ending a clause or before a function word, so "saw her at" keeps
        // its order.
        if (next.isEmpty() || EndsWithMark(word) || IsFunctionWord(next))
            continue;
        // The mark after the noun stays at the end: "her dog." -> "dog her.".
        QString marks;
        const QString noun = Bare(next, &marks);
        if (noun.isEmpty())
            continue;
        // "her" matches in any letter case and keeps its own case when it moves behind the noun.
        if (AsciiLower(word) == QLatin1String("her")) {
            words[i] = noun;
            words[i + 1] = word + marks;
            if (order)
                std::swap((*order)[size_t(i)], (*order)[size_t(i + 1)]);
            ++i;
        } else if (IsPossessor(word)) {
            // The article must be exactly "the" in any case, with no marks.
            const bool article = i > 0 && AsciiLower(words.at(i - 1)) == QLatin1String("the");
            if (article) {
                // "the man's boat" -> "boat man's the": the article becomes "itu".
                words[i - 1] = noun;
                words[i] = word;
                // The article is written back in lower case, so "The man's boat" gives "boat man's
                // the".
                words[i + 1] = QStringLiteral("the") + marks;
                if (order)
                    std::swap((*order)[size_t(i - 1)], (*order)[size_t(i + 1)]);
            } else {
                words[i] = noun;
                words[i + 1] = word + marks;
                if (order)
                    std::swap((*order)[size_t(i)], (*order)[size_t(i + 1)]);
            }
            // The pair just swapped is skipped, so a moved possessor is not taken again.
            ++i;
        }
    }
}

void KeepSubjectDemonstratives(QStringList& words, std::vector<qint32>* order)
{
    static const QStringList kDemonstratives = {QStringLiteral("this"), QStringLiteral("these"),
                                                QStringLiteral("that"), QStringLiteral("those")};
    static const QStringList kAuxiliaries = {
        QStringLiteral("will"),  QStringLiteral("would"), QStringLiteral("can"),
        QStringLiteral("could"), QStringLiteral("shall"), QStringLiteral("should"),
        QStringLiteral("may"),   QStringLiteral("might"), QStringLiteral("must"),
        QStringLiteral("is"),    QStringLiteral("are"),   QStringLiteral("was"),
        QStringLiteral("were"),  QStringLiteral("has"),   QStringLiteral("have"),
        QStringLiteral("does"),  QStringLiteral("do"),    QStringLiteral("did")};
    // Each demonstrative right after an auxiliary is a candidate, in any letter case.
    for (qsizetype k = 1; k < words.size(); ++k) {
        if (!kDemonstratives.contains(AsciiLower(words.at(k))) ||
            !kAuxiliaries.contains(AsciiLower(words.at(k - 1))))
            continue;
        // Only a word the rules moved: it stood just before the auxiliary.
        if (order &&
            (size_t(k) >= order->size() || (*order)[size_t(k)] + 1 != (*order)[size_t(k - 1)]))
            continue;
        std::swap(words[k - 1], words[k]);
        if (order)
            std::swap((*order)[size_t(k - 1)], (*order)[size_t(k)]);
    }
}

void RestoreCapital(QStringList& words, const QString& firstWord)
{
    // Nothing is done when the sentence's first word did not start with a capital or is still
    // first.
    if (words.isEmpty() || firstWord.isEmpty() || !IsAsciiCapital(firstWord.front()) ||
        words.front() == firstWord)
        return;
    // "I" and names written in capitals keep theirs.
    const QString rest = firstWord.mid(1);
    // A word whose rest has capitals, or a one-letter word such as "I", keeps its capital wherever
    // it moved.
    if (rest.isEmpty() || AsciiLower(rest) != rest)
        return;
    for (QString& word : words) {
        // Only the first copy of the word, bare or with one period, is lowered; one with a comma
        // keeps its capital. Example "character set Unsupported" becomes "Character set
        // unsupported".
        if (word == firstWord || word == firstWord + QLatin1Char('.')) {
            word[0] = AsciiLower(word.at(0));
            break;
        }
    }
    if (!words.front().isEmpty())
        words.front() = AsciiCapitalizeFirst(words.front());
}

bool IsPossessivePronoun(const QString& word)
{
    const QString lower = AsciiLower(word);
    // Exact match in any letter case; a word with marks such as "his," does not count.
    return lower == QLatin1String("his") || lower == QLatin1String("her") ||
           lower == QLatin1String("its");
}

void SplitWrapping(QString& word, QString& lead, QString& trail)
{
    // Closing characters include ':' and ';' but not ',' or '.', so a trailing period stops the
    // strip: "(file)." keeps "file)." with lead "(".
    static const QString kOpening = QStringLiteral("([\"'`");
    static const QString kClosing = QStringLiteral(")]\"':;");
    qsizetype begin = 0;
    qsizetype end = word.size();
    while (begin < end && kOpening.contains(word.at(begin)))
        ++begin;
    while (end > begin && kClosing.contains(word.at(end - 1)))
        --end;
    // A word made only of wrapping characters is left whole, with lead and trail cleared.
    if (begin == end) {
        lead.clear();
        trail.clear();
        return;
    }
    lead = word.left(begin);
    trail = word.mid(end);
    // Example: a word of a quote, then file, then a quote and a colon gives lead quote, word file,
    // trail quote and colon.
    word = word.mid(begin, end - begin);
}

QString SingleBlanks(const QString& text)
{
    // Only runs of spaces collapse; tabs and line breaks are kept, and single leading or trailing
    // blanks stay.
    static const QRegularExpression kBlanks(QStringLiteral(" {2,}"));
    return QString(text).replace(kBlanks, QStringLiteral(" "));
}

bool BeMeaning(const QString& word, const QString& nextWord, const NounTable& nouns,
               QString& meaning)
{
    static const QStringList kForms = {QStringLiteral("is"), QStringLiteral("are"),
                                       QStringLiteral("was"), QStringLiteral("were")};
    // Compared after lower-casing with no marks stripped, so "is," is no be-form and returns
    // false.
    if (!kForms.contains(AsciiLower(word)))
        return false;
    const QString next = AsciiLower(Bare(nextWord));
    // A demonstrative after it is the subject its rule moved there ("If
    // this is set" If is this set).
    static const QStringList kDemonstratives = {QStringLiteral("this"), QStringLiteral("that"),
                                                QStringLiteral("these"), QStringLiteral("those")};
    const bool noun = !kDemonstratives.contains(next) && NamesThing(nextWord, nouns);
    // Before a place it says where: "are on a disk" ada pada diska.
    static const QStringList kPlaces = {QStringLiteral("on"), QStringLiteral("in"),
                                        QStringLiteral("at"), QStringLiteral("inside"),
                                        QStringLiteral("under")};
    // A place word must carry no marks: "are on a disk" gives "ada", "is the file" gives "adalah",
    // and "is set" gives an empty meaning unless "set" is a noun in the table.
    if (kPlaces.contains(next) && Bare(nextWord) == nextWord)
        meaning = QStringLiteral("ada");
    else
        meaning = noun ? QStringLiteral("adalah") : QString();
    // True for every be-form, even when the meaning is left empty.
    return true;
}

bool NamesThing(const QString& nextWord, const NounTable& nouns)
{
    const QString next = AsciiLower(Bare(nextWord));
    // The noun class is checked on the bare lower-cased word, so "files," still names a thing
    // through its singular.
    return StartsObject(next) || IsAcronym(Bare(nextWord)) || nouns.Class(next) == 'N';
}

bool IsObjectPronoun(const QStringList& words, qsizetype i)
{
    // The first word can be no object, and an index past the end gives false.
    if (i <= 0 || i >= words.size())
        return false;
    QString marks;
    const QString pronoun = AsciiLower(Bare(words.at(i).trimmed(), &marks));
    if (pronoun != QLatin1String("it") && pronoun != QLatin1String("them"))
        return false;
    const QString previous = words.at(i - 1).trimmed();
    // The word before must be able to take "-nya" and must not be "I".
    if (previous.isEmpty() || !TakesNya(previous) || AsciiLower(previous) == QLatin1String("i"))
        return false;
    // Marks after the pronoun must be exactly one of ",.?!": "delete it." qualifies, "it)" and
    // "it.." do not.
    if (!marks.isEmpty())
        return marks.size() == 1 && QStringLiteral(",.?!").contains(marks);
    const QString next =
        i + 1 < words.size() ? AsciiLower(Bare(words.at(i + 1).trimmed())) : QString();
    static const QStringList kFollowers = {
        QStringLiteral("to"),    QStringLiteral("from"),    QStringLiteral("in"),
        QStringLiteral("into"),  QStringLiteral("on"),      QStringLiteral("with"),
        QStringLiteral("and"),   QStringLiteral("or"),      QStringLiteral("as"),
        QStringLiteral("for"),   QStringLiteral("if"),      QStringLiteral("when"),
        QStringLiteral("while"), QStringLiteral("before"),  QStringLiteral("after"),
        QStringLiteral("until"), QStringLiteral("because"), QStringLiteral("but"),
        QStringLiteral("again"), QStringLiteral("now"),     QStringLiteral("first")};
    // The pronoun may also end the list or stand before a listed word: "delete it now" qualifies,
    // "make it work" does not.
    return next.isEmpty() || kFollowers.contains(next);
}

namespace {

bool IsHave(const QString& lowerWord)
{
    return lowerWord == QLatin1String("have") || lowerWord == QLatin1String("has") ||
           lowerWord == QLatin1String("had");
}

bool IsJust(const QString& lowerWord)
{
    return lowerWord == QLatin1String("just") || lowerWord == QLatin1String("already");
}

// A past participle as a perfect tense takes it: the -ed forms and the
// participles of the noun list (chosen, written).
bool IsParticiple(const QString& word, const NounTable& nouns)
{
    const QString lower = AsciiLower(Bare(word));
    // The -ed test needs more than four letters, so "used" and "need" do not pass; class 'P'
    // counts only on a direct table hit, since plural lookup returns only noun and verb classes.
    return (lower.size() > 4 && lower.endsWith(QLatin1String("ed"))) || nouns.Class(lower) == 'P';
}

} // namespace

// Marks each word of a perfect tense: 'H' for the have-form, 'J' for "just" or "already" between
// it and the participle, 'P' for the participle. Example "has already saved": index 0 gives 'H', 1
// gives 'J', 2 gives 'P'; any other word gives 0.
char PerfectPart(const QStringList& words, qsizetype i, const NounTable& nouns)
{
    // Indices outside the list give an empty word, so callers need not check bounds.
    const auto at = [&words](qsizetype k) {
        return k >= 0 && k < words.size() ? words.at(k).trimmed() : QString();
    };
    const auto lower = [&at](qsizetype k) {
        return AsciiLower(at(k));
    };
    const QString word = lower(i);
    // The have-form is trimmed but its marks are kept, so "has," starts no perfect tense.
    if (IsHave(word))
        return (IsParticiple(at(i + 1), nouns) ||
                (IsJust(lower(i + 1)) && IsParticiple(at(i + 2), nouns)))
                   ? 'H'
                   : 0;
    if (IsJust(word))
        return IsHave(lower(i - 1)) && IsParticiple(at(i + 1), nouns) ? 'J' : 0;
    if (IsParticiple(at(i), nouns) &&
        (IsHave(lower(i - 1)) || (IsJust(lower(i - 1)) && IsHave(lower(i - 2)))))
        return 'P';
    return 0;
}

bool IsPrepositionWord(const QString& word)
{
    QString marks;
    const QString bare = Bare(word, &marks);
    // A word with trailing marks never counts; "to" is accepted alongside the prepositions.
    return marks.isEmpty() &&
           (IsPreposition(AsciiLower(bare)) || AsciiLower(bare) == QLatin1String("to"));
}

bool FollowsPossessor(const QString& previousWord)
{
    // True for a word ending in "'s" in either case with more than two characters.
    return IsPossessor(previousWord);
}

bool TakesNya(const QString& previousWord)
{
    // An empty word, a function word, or a word ending a clause cannot take "-nya".
    return !previousWord.isEmpty() && !IsFunctionWord(previousWord) && !EndsWithMark(previousWord);
}

} // namespace tembusa
