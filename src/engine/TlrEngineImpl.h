// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The private state of an engine object and its translation steps.

#include <tembusa/CWords.h>
#include <tembusa/HTML_Words.h>
#include <tembusa/KamusData.h>
#include <tembusa/TlrEngine.h>
#include <tembusa/WordOrigins.h>

#include "engine/Segmentation.h"
#include "engine/WordOrder.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <optional>

namespace tembusa {

struct TlrEngine::Impl
{
    SourcePane* m_Control = nullptr;
    TargetPane* m_ControlTarget = nullptr;
    ProgressBar* m_ProgressBar = nullptr;
    StatusText* m_ControlLabel = nullptr;
    UnknownList* m_UnknownList = nullptr;
    bool m_UseStatistic = false;
    qint16 SearchFlag = 0;
    bool m_Connected = false;
    bool m_Natural = false;
    TargetStream* m_Preview = nullptr;

    QString m_Rumbela;
    UnitTables m_Units; // m_Paragraf, m_Kalimat, m_Kata
    qint32 m_IdxCurKalimat = 0;
    std::optional<UnitTable> m_KalimatTarget;
    // Where each word of the last Translate's result came from.
    WordOriginTable m_Origins;
    // The unknown words of the last run, in order of first occurrence, and
    // the index of each by its upper case.
    std::vector<UnknownWordCount> m_Unknown;
    QHash<QString, qint32> m_UnknownIndex;
    qint32 m_WordsSeen = 0; // the words of the last run that were looked up
    KamusData m_KamusData;
    // File translation's word list and keyword lists, made on first use.
    std::unique_ptr<HTML_Words> m_HtmlWords;
    std::unique_ptr<CWords> m_Words;

    // The document loop: translates text sentence by sentence.
    QString Translate(const QString& sHTML);
    void TranslateTo(const QString& sHTML, TargetStream& out);
    class Output;
    // The loop over the sentences of text that next gives, count of them.
    template <typename Next>
    void RunSentences(const QString& text, qint32 count, Next next, Output& output);
    // Records where the translation of sentence index stands in the result.
    void SetTarget(qint32 index, qint32 startPos, qint32 length);
    bool m_Running = false; // a Translate of this object is in progress

    // One trimmed sentence into Indonesian, word for word.
    QString TranslateSentence(const QString& s);
    // The natural mode's changes to one word's prefix text and meaning.
    void MakeNatural(const QString& word, const QString& previous, const QString& next, bool first,
                     QString& prefix, QString& meaning);
    // Writes a possessive of the natural mode at position i ("-nya" on the
    // noun before, "itu" for the article after a possessor); false when the
    // word at i is none.
    bool NaturalPossessive(qsizetype i, const QStringList& words, QString& out);
    const WordOrderRules& ReadRules();
    // The rule rows last read from the dictionary and the rules made of them.
    QVariantList m_RuleRows;
    WordOrderRules m_Rules;
    QString LookupPhrase(qsizetype& position, const QStringList& words, qsizetype n);
    QString LookupWord(const QString& word);
    // Noun groups and possessives in Indonesian order; words ends with the
    // empty element after the last blank, order moves with them.
    void NaturalOrder(QStringList& words, std::vector<qint32>& order);
    void AddUnknownWord(const QString& word, qint32 sourceStart, qint32 sourceLength);
    void ClearRunCounts();

    // The sentence being translated: its index and where its trimmed text
    // begins in the document, from 0.
    qint32 m_SentenceIndex = 0;
    qint32 m_SentenceBase = 0;
    // The words of the sentence's translation with their origins, collected
    // when m_KeepOrigins is set; their target positions are found once the
    // sentence's text is final.
    struct Piece
    {
        QString text;
        qint32 sourceStart;
        qint32 sourceLength;
        qint64 row;
        qint32 column;
    };
    bool m_KeepOrigins = false;
    std::vector<Piece> m_Pieces;
    void PlacePieces(const QString& translation, qint32 targetStart);
    // The row and column of the last lookup that found a meaning.
    qint64 m_FoundRow = 0;
    qint32 m_FoundColumn = 0;

    // The host controls; a control that is not set only loses its display.
    void ShowStatus(const QString& text);
    void ShowStatus(QLatin1String lead, const QString& text);
    void ShowRunControls(bool visible);

    // The run reads the dictionary in batches (KamusData::BeginBatch). A batch
    // is ended before the host may run its own code in ProcessEvents.
    bool m_InBatch = false;
    void BeginReads();
    void EndReads();
    void ProcessEvents();
};

} // namespace tembusa
