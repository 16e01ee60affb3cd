// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The natural Indonesian mode: Indonesian verb prefixes joined by the
// language's sound rules, possessives and capitals put where Indonesian puts
// them. Used only when the engine's m_Natural switch is on.

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace tembusa {

// Indonesian roots that take the verb prefixes, with the forms each takes:
// "M" meN-, "Mk" meN-...-kan, "Mi" meN-...-i, "D" di-, "Dk" di-...-kan,
// "Di" di-...-i.
class RootTable
{
public:
    // The table built into the library (data/id-roots.tsv).
    static const RootTable& Builtin();
    // Parses lines "root TAB forms"; "#" lines and empty lines are skipped.
    static RootTable FromText(const QString& text);

    bool Has(const QString& root) const { return m_Forms.contains(root); }
    bool Takes(const QString& root, const QString& form) const;

private:
    QHash<QString, QStringList> m_Forms;
};

// root with the active prefix meN- by the sound rules ("tulis" menulis,
// "pukul" memukul, "ambil" mengambil, "sapu" menyapu, "lihat" melihat).
QString ActiveForm(const QString& root);

// An active verb split into its root and suffix ("menolak" tolak + "",
// "menampilkan" tampil + "kan"); false when word is no meN- form of a root
// the table knows.
bool SplitActive(const QString& word, const RootTable& roots, QString& root, QString& suffix);

// The meaning with the verb prefix text "me" or "di" of the ending rules
// joined as Indonesian joins it: a meaning already prefixed is reduced to its
// root first ("menolak" ditolak); a meaning that takes no such prefix (a noun,
// an adjective) is returned unchanged. Other prefix texts are joined as they
// stand.
QString JoinPrefix(const QString& prefix, const QString& meaning, const RootTable& roots);

// The command form of a verb at the start of a sentence ("menyimpan" simpan,
// "menampilkan" tampilkan), or meaning unchanged.
QString CommandForm(const QString& meaning, const RootTable& roots);

// The active form of a verb meaning ("buka" membuka, "dibuka" membuka,
// "tampilkan" menampilkan), or meaning unchanged when it is no verb the root
// table knows or is active already.
QString ActiveVerb(const QString& meaning, const RootTable& roots);

// The noun of the act an active verb names ("menyunting" penyuntingan,
// "menampilkan" penampilan), or meaning unchanged when it is no active verb
// the root table knows.
QString ActNoun(const QString& meaning, const RootTable& roots);

// True after the words that want an active verb next: "to", the modals
// ("can", "will", ...) and the subject pronouns ("he opened" dia membuka).
bool AsksActiveVerb(const QString& previousWord);

// English words by the part they play in a noun group: "N" a noun (heads a
// group or modifies the noun after it), "V" a noun that is as often a verb
// (modifies only after an article or a preposition: "the print job", not
// "Print document"), "A" an adjective and "P" a participle (modify only).
class NounTable
{
public:
    // The table built into the library (data/noun-words.tsv).
    static const NounTable& Builtin();
    // Parses lines "word TAB class"; "#" lines and empty lines are skipped.
    static NounTable FromText(const QString& text);

    // The class of a word in lower case, a plural taken as its singular
    // ("files" file); 0 when the table does not hold it.
    char Class(const QString& lowerWord) const;

private:
    QHash<QString, char> m_Classes;
};

// What the word-order rules do to a word: 'A' moves it behind the next word,
// 'B' before the word in front, 0 nothing.
using RuleOf = std::function<char(const QString& word)>;
// Whether two words form a phrase of the dictionary.
using IsPhrase = std::function<bool(const QString& first, const QString& second)>;

// Puts each noun group in Indonesian order before the words are translated:
// the modifiers follow their noun, the nearest first ("presentation mode"
// becomes "mode presentation", "the new print job" "the job print new").
// A group is at most four words without a mark inside, ends in a noun and
// holds no rule word and no phrase of the dictionary. A rule word that
// moves behind the next word and stands in front of a group (or "her") is
// put where its move leaves it after the whole group ("its file size" gives
// "size its file", which the rule makes "size file its"). The mark after the
// group's last word stays at its end. words ends with the empty element after
// the last blank, as the sentence loop expects. order, when given, holds one
// entry per word and is moved with the words.
void OrderNounGroups(QStringList& words, const NounTable& nouns, const RuleOf& ruleOf,
                     const IsPhrase& isPhrase, std::vector<qint32>* order = nullptr);

// Puts possessives in Indonesian order before the words are translated:
// "her dog" becomes "dog her" (as the rule words already do for "his" and
// "its"), and "the man's boat" becomes "boat man's the", so that the
// possessor follows its noun with "itu" for the article. words ends with the
// empty element after the last blank, as the sentence loop expects. order,
// when given, holds one entry per word and is moved with the words.
void OrderPossessives(QStringList& words, std::vector<qint32>* order = nullptr);

// Puts back a demonstrative that a rule moved behind an auxiliary: there it
// was the subject, not a noun's modifier ("This will reset" stays, not
// "will This reset"). order, when given, holds one entry per word, as the
// rules left it, and is moved with the words.
void KeepSubjectDemonstratives(QStringList& words, std::vector<qint32>* order = nullptr);

// Gives the capital of a sentence's first word back to the word that stands
// first after the words moved: "This tag" moved to "tag This" becomes
// "Tag this". firstWord is the sentence's first word before any move.
void RestoreCapital(QStringList& words, const QString& firstWord);

// True for "his", "her" and "its" when they follow their noun: the sentence
// loop then writes "-nya" on the noun's meaning instead of translating them.
bool IsPossessivePronoun(const QString& word);

// True when a word ending in "'s" stands before: an article after it is
// written as "itu" ("boat man's the" perahu pria itu).
bool FollowsPossessor(const QString& previousWord);

// Whether a possessive pronoun after previousWord (as the sentence holds it)
// joins its meaning as "-nya": not after a function word ("and her") or a
// word that ends a clause.
bool TakesNya(const QString& previousWord);

// True for the words that open a noun's group as its object: an article,
// a demonstrative, a possessive, a quantifier ("to the file" ke berkas).
bool OpensNounGroup(const QString& lowerWord);

// What a form of "be" (is, are, was, were) becomes before nextWord, the word
// that follows it as the sentence holds it: "adalah" before a noun or the
// word that opens its group ("was friend oldest his" adalah teman
// tertuanya), nothing before anything else ("are available" tersedia).
// False when word is no form of "be".
bool BeMeaning(const QString& word, const QString& nextWord, const NounTable& nouns,
               QString& meaning);

// True when nextWord, as the sentence holds it, names a thing: a noun, a
// name in capitals or a word that opens a noun's group ("is not a folder"
// bukan folder).
bool NamesThing(const QString& nextWord, const NounTable& nouns);

// True when "it" or "them" at position i of words is the object of the word
// before it and joins that word's meaning as "-nya" ("remove it"
// menghapusnya): it ends the sentence or a preposition or conjunction
// follows, and the word before is no function word.
bool IsObjectPronoun(const QStringList& words, qsizetype i);

// The parts of a perfect tense at position i of words, as the sentence holds
// them: "have", "has" or "had" before a participle (directly or after
// "just" or "already") is "telah", or nothing when "just" or "already"
// says it ("have just inserted" baru saja memasukkan). kind is 'H' for
// that auxiliary, 'J' for "just" after it (baru saja), 'P' for the
// participle, whose meaning then is active; 0 for any other word.
char PerfectPart(const QStringList& words, qsizetype i, const NounTable& nouns);

// True for a preposition ("with", "by", "to"), whatever its case and the
// marks after it.
bool IsPrepositionWord(const QString& word);

// Moves the brackets and quotes in front of word to lead and those after it,
// with a colon or semicolon, to trail: "(deprecated):" leaves "deprecated".
// A word of marks only is left whole.
void SplitWrapping(QString& word, QString& lead, QString& trail);

// The sentence with runs of blanks made one.
QString SingleBlanks(const QString& text);

} // namespace tembusa
