// SPDX-License-Identifier: GPL-3.0-or-later
// The natural mode's Indonesian rules: prefixes by sound, verb roots,
// possessives and the sentence's capital.
#include "engine/Natural.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace tembusa {
namespace {

// The table is built once, on the first call, and every test here shares it. Each line is a root,
// a TAB and the codes of the forms it takes, and the line starting with # is a comment. tampil and
// izin list only Mk and Dk, and the cases below treat them as roots that take only -kan.
const RootTable& Roots()
{
    static const RootTable roots = RootTable::FromText(QStringLiteral("# a few roots\n"
                                                                      "tolak\tM Mk D\n"
                                                                      "tulis\tM Mk Mi D Dk Di\n"
                                                                      "pukul\tM D\n"
                                                                      "ambil\tM D\n"
                                                                      "sapu\tM D\n"
                                                                      "tampil\tMk Dk\n"
                                                                      "izin\tMk Dk\n"
                                                                      "buka\tM Mk D Dk\n"
                                                                      "simpan\tM D\n"
                                                                      "buat\tM D\n"
                                                                      "sekolah\tMk Dk\n"
                                                                      "lihat\tM D\n"
                                                                      "proses\tM D\n"
                                                                      "datang\tM Mk Mi D Dk Di\n"));
    return roots;
}

// ActiveForm picks the meN- variant from the spelling alone, because no table is passed. A first
// t, p or k is dropped (tulis → menulis, pukul → memukul, kirim → mengirim), and s becomes ny
// (sapu → menyapu). A vowel takes meng- (ambil → mengambil), and l and r take me- (lihat, rekam).
// b, d, g and c keep their letter after mem-, men-, meng- and men-. A consonant followed by
// another, as in proses, transfer, kritik or stabilkan, is kept. One-syllable cat takes menge-,
// and nyalakan only gains me-.
TEST(NaturalPrefix, ActiveFormFollowsTheSoundRules)
{
    const struct
    {
        const char* root;
        const char* active;
    } cases[] = {
        {"tulis", "menulis"},     {"pukul", "memukul"},          {"ambil", "mengambil"},
        {"sapu", "menyapu"},      {"lihat", "melihat"},          {"baca", "membaca"},
        {"dengar", "mendengar"},  {"kirim", "mengirim"},         {"ganti", "mengganti"},
        {"cari", "mencari"},      {"proses", "memproses"},       {"transfer", "mentransfer"},
        {"kritik", "mengkritik"}, {"stabilkan", "menstabilkan"}, {"cat", "mengecat"},
        {"rekam", "merekam"},     {"nyalakan", "menyalakan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root);
        EXPECT_EQ(ActiveForm(QString::fromLatin1(c.root)), QString::fromLatin1(c.active));
    }
}

// JoinPrefix first reduces a meaning to its root through the table, so "menolak" with di gives
// "ditolak", not "dimenolak". A root listed only with the -kan codes gains -kan (izin → diizinkan,
// tampil → menampilkan), and a suffix already present is kept. Only the first word changes, and
// its capital carries over. A word the table does not know as a verb is returned unchanged. Any
// prefix text other than me or di is simply put in front.
TEST(NaturalPrefix, JoinsMeAndDiToTheRoot)
{
    const struct
    {
        const char* name;
        const char* prefix;
        const char* meaning;
        const char* joined;
    } cases[] = {
        {"active meaning reduced to its root", "di", "menolak", "ditolak"},
        {"root", "di", "tolak", "ditolak"},
        {"root that takes only -kan", "di", "izin", "diizinkan"},
        {"command form keeps its suffix", "di", "tampilkan", "ditampilkan"},
        {"active form with suffix", "di", "menampilkan", "ditampilkan"},
        {"only the first word", "di", "menulis surat", "ditulis surat"},
        {"capital kept", "di", "Menolak", "Ditolak"},
        {"me on a root", "me", "tulis", "menulis"},
        {"me on an active form", "me", "menulis", "menulis"},
        {"me on a root that takes only -kan", "me", "tampil", "menampilkan"},
        {"no verb: no prefix", "me", "bangunan", "bangunan"},
        {"no verb: no prefix for di either", "di", "gagal total", "gagal total"},
        {"other prefix texts as they stand", "tidak ", "valid", "tidak valid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            JoinPrefix(QString::fromLatin1(c.prefix), QString::fromLatin1(c.meaning), Roots()),
            QString::fromLatin1(c.joined));
    }
}

// SplitActive succeeds only when removing the meN- variant leaves a root found in the table, and
// it fills root and any suffix: "menampilkan" gives tampil and kan. "meja" is no meN- form, and
// "menolong" would reduce to tolong, which the table lacks.
TEST(NaturalPrefix, SplitsOnlyTrueActiveForms)
{
    QString root;
    QString suffix;
    ASSERT_TRUE(SplitActive(QStringLiteral("mengambil"), Roots(), root, suffix));
    EXPECT_EQ(root, QStringLiteral("ambil"));
    ASSERT_TRUE(SplitActive(QStringLiteral("menampilkan"), Roots(), root, suffix));
    EXPECT_EQ(root + QLatin1Char('+') + suffix, QStringLiteral("tampil+kan"));
    EXPECT_FALSE(SplitActive(QStringLiteral("meja"), Roots(), root, suffix));
    EXPECT_FALSE(SplitActive(QStringLiteral("menolong"), Roots(), root, suffix))
        << "tolong is not in the table";
}

// All three functions share one signature, so each case carries the function it tests as a
// pointer. CommandForm drops meN- from the first word and moves its capital (Menyimpan → Simpan).
// ActiveVerb gives the meN- form of a root, a di- form or a command, but leaves sekolah and datang
// as they are. ActNoun turns an active verb into peN-…-an and drops -kan (menampilkan →
// penampilan). Anything else, two words included, stays.
TEST(NaturalVerbs, CommandAndActiveForms)
{
    const struct
    {
        const char* name;
        QString (*make)(const QString&, const RootTable&);
        const char* meaning;
        const char* result;
    } cases[] = {
        {"command of an active verb", CommandForm, "Menyimpan", "Simpan"},
        {"command keeps the suffix", CommandForm, "menampilkan", "tampilkan"},
        {"command of the first word only", CommandForm, "membuat kue", "buat kue"},
        {"command leaves a noun alone", CommandForm, "Meja", "Meja"},
        {"active of a root", ActiveVerb, "buka", "membuka"},
        {"active of a passive", ActiveVerb, "dibuka", "membuka"},
        {"active of a command", ActiveVerb, "tampilkan", "menampilkan"},
        {"a root that is no verb by itself stays", ActiveVerb, "sekolah", "sekolah"},
        {"active stays active", ActiveVerb, "menulis", "menulis"},
        {"a verb without meN- stays bare", ActiveVerb, "datang", "datang"},
        {"noun of the act takes peN-", ActNoun, "menulis", "penulisan"},
        {"noun of the act after mem-", ActNoun, "memukul", "pemukulan"},
        {"noun of the act drops -kan", ActNoun, "menampilkan", "penampilan"},
        {"noun of a word that is no active verb", ActNoun, "pencarian", "pencarian"},
        {"noun of two words stays", ActNoun, "menulis surat", "menulis surat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.make(QString::fromLatin1(c.meaning), Roots()), QString::fromLatin1(c.result));
    }
}

// The words come from splitting at single blanks, so the trailing blank leaves an empty last
// element, and join restores it. A possessive moves behind its noun, and an article travels with
// its possessor: "the man's boat" becomes "boat man's the". "her" before "at", and "her." at the
// end, stay. A full stop that ended the group moves to the group's new last word.
TEST(NaturalOrder, PossessivesFollowTheirNoun)
{
    const struct
    {
        const char* name;
        const char* words;
        const char* ordered;
    } cases[] = {
        {"her before a noun", "Her dog ran ", "dog Her ran "},
        {"her as the object", "saw her at the market ", "saw her at the market "},
        {"a possessor with its article", "the man's boat was ", "boat man's the was "},
        {"a possessor without article", "John's car ", "car John's "},
        {"her at the end", "I saw her. ", "I saw her. "},
        {"the mark stays at the end", "with her dog. ", "with dog her. "},
        {"the article takes the mark", "the man's boat. ", "boat man's the. "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList words = QString::fromLatin1(c.words).split(QLatin1Char(' '));
        OrderPossessives(words);
        EXPECT_EQ(words.join(QLatin1Char(' ')), QString::fromLatin1(c.ordered));
    }
}

// OrderNounGroups puts the head noun of a group first and the words before it after it, in reverse
// order: "the first print job." becomes "the job print first.". A verb noun or an -ing noun joins
// a group only after an article. A participle does not join after has or a subject. A mark inside
// a group, or a word with a rule, ends the group.
TEST(NaturalOrder, NounGroupsPutTheirModifiersAfterTheNoun)
{
    // Each line is a word, a TAB and one class letter. "files" and "entries" are not listed, yet
    // the plural cases expect them to head a group like file and entry.
    const NounTable nouns = NounTable::FromText(QStringLiteral("# a few words\n"
                                                               "file\tN\n"
                                                               "mode\tN\n"
                                                               "presentation\tN\n"
                                                               "job\tN\n"
                                                               "size\tN\n"
                                                               "entry\tN\n"
                                                               "print\tV\n"
                                                               "editing\tV\n"
                                                               "area\tN\n"
                                                               "writing\tN\n"
                                                               "first\tA\n"
                                                               "modified\tP\n"));
    // "its" and "current" move behind the next word, "shop" before the word in front.
    const RuleOf ruleOf = [](const QString& word) -> char {
        const QString lower = word.toLower();
        if (lower == QLatin1String("its") || lower == QLatin1String("current"))
            return 'A';
        return lower == QLatin1String("shop") ? 'B' : 0;
    };
    // Only "file size" and "job queue" count as phrases, compared exactly and in that order. A
    // phrase stays together, and at the group's end it is the noun: "the modified file size."
    // becomes "the file size modified.".
    const IsPhrase isPhrase = [](const QString& first, const QString& second) {
        return (first == QLatin1String("file") && second == QLatin1String("size")) ||
               (first == QLatin1String("job") && second == QLatin1String("queue"));
    };
    // A rule word in front of a group ends up behind the next word: "its print job." becomes "job
    // its print.", and "current file size." becomes "file current size.".
    const struct
    {
        const char* name;
        const char* words;
        const char* ordered;
    } cases[] = {
        {"two nouns", "Enter presentation mode now ", "Enter mode presentation now "},
        {"a chain, the mark kept at its end", "the first print job. ", "the job print first. "},
        {"plural head", "modified files ", "files modified "},
        {"a name in capitals", "a PDF file ", "a file PDF "},
        {"a verb noun starts no group", "Print file ", "Print file "},
        {"a verb noun after an article", "the print job ", "the job print "},
        {"an -ing noun after an article", "the editing area ", "the area editing "},
        {"but not after a preposition", "for editing files ", "for editing files "},
        {"a participle after has", "has modified files ", "has modified files "},
        {"a mark inside breaks the group", "mode, presentation ", "mode, presentation "},
        {"an adjective alone heads nothing", "is first ", "is first "},
        {"a dictionary phrase stays", "the file size ", "the file size "},
        {"a phrase ending the group is its noun", "the modified file size. ",
         "the file size modified. "},
        {"a phrase from the group's noun on", "the modified job queue, ",
         "the job queue modified, "},
        {"a double blank after the group's noun", "the modified job  queue ",
         "the job modified  queue "},
        {"a rule word in front ends after the group", "its print job. ", "job its print. "},
        {"a rule word in front of a phrase ends after it", "current file size. ",
         "file current size. "},
        {"a phrase after a rule word with a mark stays", "its, file size ", "its, file size "},
        {"a rule word inside stops the group", "file current mode ", "file current mode "},
        {"a word with a rule never joins", "file shop ", "file shop "},
        {"plural of an entry", "file entries ", "entries file "},
        {"any participle after an article", "the recorded file ", "the file recorded "},
        {"but not after a subject", "we recorded files ", "we recorded files "},
        {"an -ing noun without an article is a verb", "while writing file size ",
         "while writing file size "},
        {"but a noun after an article", "the writing mode ", "the mode writing "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList words = QString::fromLatin1(c.words).split(QLatin1Char(' '));
        OrderNounGroups(words, nouns, ruleOf, isPhrase);
        EXPECT_EQ(words.join(QLatin1Char(' ')), QString::fromLatin1(c.ordered));
    }
}

// RestoreCapital gets the word that began the sentence before reordering. Its capital moves to the
// new first word, and the old first word is lowered. A word written all in capitals keeps them and
// gives none away, so "car USB" is unchanged.
TEST(NaturalOrder, TheCapitalGoesBackToTheFirstWord)
{
    QStringList words = {QStringLiteral("tag"), QStringLiteral("This"), QStringLiteral("exists.")};
    RestoreCapital(words, QStringLiteral("This"));
    EXPECT_EQ(words.join(QLatin1Char(' ')), QStringLiteral("Tag this exists."));

    QStringList names = {QStringLiteral("car"), QStringLiteral("USB")};
    RestoreCapital(names, QStringLiteral("USB"));
    EXPECT_EQ(names.join(QLatin1Char(' ')), QStringLiteral("car USB")) << "capitals stay";
}

// The built-in tables are expected to hold "tolak" with the D code and to class "files" as a noun.
// SingleBlanks turns each run of blanks into one.
TEST(NaturalText, BuiltinRootsAndSingleBlanks)
{
    EXPECT_TRUE(RootTable::Builtin().Takes(QStringLiteral("tolak"), QStringLiteral("D")));
    EXPECT_EQ(NounTable::Builtin().Class(QStringLiteral("files")), 'N');
    EXPECT_EQ(SingleBlanks(QStringLiteral("a  b   c d")), QStringLiteral("a b c d"));
}

} // namespace
} // namespace tembusa
