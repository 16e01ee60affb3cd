// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tembusa/Export.h>
#include <tembusa/WordOrigins.h>
#include <tembusa/host.h>

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace tembusa {

class KamusData;

// One translation engine: owns its dictionary connection, the unit tables of
// the text it parsed last and the positions of its last translation; borrows
// the five host controls (never owned, never released by the engine).
//
// Positions in the unit tables count UTF-16 units from 1; the panes'
// selection counts from 0.
class TEMBUSA_EXPORT TlrEngine
{
public:
    // Opens the dictionary with the busy pointer shown. A dictionary that
    // cannot be opened shows its error box; the engine is still created,
    // with Connected false.
    TlrEngine();
    ~TlrEngine();
    TlrEngine(const TlrEngine&) = delete;
    TlrEngine& operator=(const TlrEngine&) = delete;

    // slot 1: the source pane.
    SourcePane* m_Control() const;
    void m_Control(SourcePane* value);

    // slot 2: the target pane.
    TargetPane* m_ControlTarget() const;
    void m_ControlTarget(TargetPane* value);

    // slot 3: the progress bar of a run.
    ProgressBar* m_ProgressBar() const;
    void m_ProgressBar(ProgressBar* value);

    // slot 4: the status text.
    StatusText* m_ControlLabel() const;
    void m_ControlLabel(StatusText* value);

    // slot 5: the list collecting unknown words.
    UnknownList* m_UnknownList() const;
    void m_UnknownList(UnknownList* value);

    // slot 6: usage counters choose between meanings (true) or the user
    // does (false). False at creation.
    bool m_UseStatistic() const;
    void m_UseStatistic(bool value);

    // slot 7: the outcome code of the engine's last dictionary lookup.
    qint16 SearchFlag() const;
    void SearchFlag(qint16 value);

    // slot 8: the dictionary is open; the same value as Connected.
    bool m_Connected() const;
    void m_Connected(bool value);

    // slot 9: asks every running translation of the process to stop; returns
    // at once.
    void StopTranslate();

    // slot 10: the text translated by the last FileOpenHTML; empty until then.
    QString Rumbela() const;

    // slot 11: loads "Kamus.txt" and the keyword file "WordFile.txt" of the
    // application folder, translates the text file sFileInput (its lines
    // joined by CR LF) and keeps the result for Rumbela(). sFileOutput is not
    // written. Returns 0; a missing or unreadable file throws Error (53 for a
    // missing one) and leaves Rumbela() as it was.
    qint32 FileOpenHTML(const QString& sFileInput, const QString& sFileOutput);

    // slot 12: cuts sString into paragraphs, sentences and words, replacing
    // the unit tables. Never fails.
    void Parser(const QString& sString);

    // slots 13-15: list the paragraph, sentence and word tables: for each
    // unit of positive length, CR LF, start, ",", end, "-" and the unit's text
    // taken from sString (which must be the text last given to Parser).
    // ListParagraf and ListKalimat throw Error 9 before any Parser call;
    // ListKata then gives the empty text.
    QString ListParagraf(const QString& sString);
    QString ListKalimat(const QString& sString);
    QString ListKata(const QString& sString);

    // slot 16: selects in the source pane the sentence whose translation
    // holds the 0-based position IdxHurup of the last translated text.
    // Returns an empty value.
    QVariant SelKalimat(qint32 IdxHurup);

    // slot 17: translates sHTML sentence by sentence and returns the result.
    QString Translate(const QString& sHTML);

    // slot 18: stores sWord in the dictionary's table of unknown words.
    void InsertUnknown(const QString& sWord);

    // slot 19: index of the sentence SelKalimat selected last; 0 at creation.
    qint32 IdxCurKalimat() const;
    void IdxCurKalimat(qint32 value);

    // slot 20: the dictionary is open; the same value as m_Connected.
    bool Connected() const;
    void Connected(bool value);

    // slot 21: stores sWord like InsertUnknown, and tells whether the
    // dictionary took it, so a host can keep the words that were not stored.
    bool StoreUnknown(const QString& sWord);

    // slot 22: one line naming the dictionary file and the reason when a
    // read of the dictionary failed during the last Translate, which then
    // stopped (its result is not a translation to use); empty otherwise.
    QString DictionaryFailure() const;

    // slot 23: natural Indonesian (true) instead of the word-for-word
    // translation (false, at creation). Verb prefixes are joined by
    // Indonesian sound rules ("menolak" ditolak), an English word without a
    // meaning gets no Indonesian prefix, possessives follow their noun as
    // "-nya" or "itu", a sentence's capital stays on its first word, and no
    // double blank is left. Takes effect from the next Translate.
    bool m_Natural() const;
    void m_Natural(bool value);

    // slot 24: translates sHTML like Translate, but hands the translation to
    // out piece by piece as it is made instead of returning it, and keeps
    // neither the translation nor the unit tables, so a long text needs
    // little memory beyond itself. The pieces joined are exactly the text
    // Translate would return; the host controls, the log and the unknown
    // words are treated as by Translate. Afterwards the unit tables and the
    // table of translated sentences are empty, as on a new engine object.
    void TranslateTo(const QString& sHTML, TargetStream& out);

    // Where Translate also hands its translation piece by piece while it is
    // made, for a host that shows it growing; nullptr (at creation) for
    // nowhere. The pieces come as TranslateTo hands them; joined they are
    // the text Translate returns, unless a failed read of the dictionary
    // ended the run.
    TargetStream* m_Preview() const;
    void m_Preview(TargetStream* value);

    // Where each word of the last Translate's result came from: its source
    // word or phrase, the dictionary row and meaning column. Empty before
    // the first Translate and after a TranslateTo.
    const WordOriginTable& WordOrigins() const;

    // The host changed the last Translate's result shown in the target pane
    // at position (from 0): removed units were replaced by added ones.
    // Words the edit touches lose their origin; the words after it move,
    // and so do the sentences SelKalimat finds.
    void TargetEdited(qint32 position, qint32 removed, qint32 added);

    // The host replaced word index of WordOrigins by another meaning of its
    // row, from column, newLength units long: the word keeps its origin.
    void WordReplaced(qint32 index, qint32 newLength, qint32 column);

    // The unknown words of the last Translate or TranslateTo with their
    // occurrences, most frequent first; equal counts in the order of first
    // occurrence. A word's ASCII case does not make another word.
    std::vector<UnknownWordCount> UnknownCounts() const;

    // The words of the last run that were looked up in the dictionary (a
    // phrase counts each of its words), known or not: the share the
    // dictionary knew is 1 - (the unknown occurrences) / WordsLookedUp.
    qint32 WordsLookedUp() const;

    // The engine's dictionary, to teach it between runs (KamusData's
    // CountChoice, AddMeaning, StoreWord); the next run sees the change.
    KamusData& Dictionary();

    // Whether a stop was asked for (StopTranslate, or the user's answer to
    // a question) and not yet cleared by a new run: after a run, whether it
    // was stopped.
    bool StopRequested() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace tembusa
