// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tembusa/Export.h>

#include <QString>

#include <vector>

namespace tembusa {

// Where one word of a translation came from. Positions count UTF-16 units
// from 0, as the panes' selection does.
struct WordOrigin
{
    qint32 TargetStart = 0; // in the translation
    qint32 TargetLength = 0;
    qint32 SourceStart = 0; // in the translated text: the word or phrase
    qint32 SourceLength = 0;
    qint64 Row = 0;    // the [indo-data] row of its meaning; 0 for none
    qint32 Column = 0; // the meaning column of that row, 1 to 5; 0 for none

    friend bool operator==(const WordOrigin&, const WordOrigin&) = default;
};

// The words of one translation in target order, kept valid while the user
// edits the translation: an edit that touches a word (inside it, or right
// before or after it) drops that word only; the words after the edit move
// with it.
class TEMBUSA_EXPORT WordOriginTable
{
public:
    const std::vector<WordOrigin>& Entries() const { return m_Entries; }
    bool IsEmpty() const { return m_Entries.empty(); }
    void Clear() { m_Entries.clear(); }
    // Entries are added in target order and never overlap.
    void Append(const WordOrigin& origin) { m_Entries.push_back(origin); }

    // The index of the word that holds position, else of the word ending
    // right at it (a caret just after a word); -1 when there is none.
    qint32 IndexAt(qint32 position) const;

    // The translation changed at position: removed units were replaced by
    // added ones.
    void Edited(qint32 position, qint32 removed, qint32 added);

    // The word at index was replaced by a meaning of newLength units from
    // column of the same row (a choice of another meaning): it stays
    // tracked, and the words after it move.
    void Replaced(qint32 index, qint32 newLength, qint32 column);

private:
    std::vector<WordOrigin> m_Entries;
};

// An unknown word of one translation run.
struct UnknownWordCount
{
    QString Word;             // as first met
    qint32 Count = 0;         // its occurrences, in any ASCII case
    qint32 FirstSentence = 0; // the sentence of its first occurrence, from 0
    qint32 SourceStart = 0;   // its first occurrence in the text, from 0
    qint32 SourceLength = 0;
};

} // namespace tembusa
