// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tembusa/Export.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace tembusa {

// One row of the dictionary's word table as a reader sees it: apostrophes
// where the stored text has backticks.
struct MeaningRow
{
    qint64 Row = 0;      // its rowid
    QString English;     // the word or phrase
    QStringList Meaning; // Indo1 to Indo5 without outer blanks; "" for an empty column
    QList<qint64> Stat;  // Stat1 to Stat5, the usage counters; 0 for an empty one
};

// The dictionary: one connection to the database "kamus.mdb" of the
// application folder, opened by OpenAll and held for the object's life.
// Database failures are shown at once in the error box and give a neutral
// result (empty text, false, no rows).
class TEMBUSA_EXPORT KamusData
{
public:
    KamusData();
    ~KamusData();
    KamusData(const KamusData&) = delete;
    KamusData& operator=(const KamusData&) = delete;

    // slot 1: true: a word with several meanings takes its most chosen one;
    // false: the user is asked. False at creation.
    bool m_UseStatistic() const;
    void m_UseStatistic(bool value);

    // slot 2: the outcome code of the last lookup (0 to 10, or 100).
    qint16 Flag() const;
    void Flag(qint16 value);

    // slot 3: the connection opened; the same value as Connected.
    bool m_Connected() const;
    void m_Connected(bool value);

    // slot 4: opens the dictionary database. A failure shows the error box
    // once and leaves Connected false. Never creates or changes a file.
    void OpenAll();

    // slot 5: the Indonesian meaning of an English word or phrase, with one
    // blank appended when not empty; Flag tells the outcome.
    QString Arti(const QString& sWord);

    // slot 6: puts into rst the rows of [Indo-Rule1], as a QVariantList of
    // QVariantMap rows with the keys "English" and "TypeBA". On failure the
    // error box is shown and rst is left as it was.
    void LoadRule1(QVariant& rst);

    // slot 7: stores sWord in the table of unknown words. A failure is
    // ignored.
    void InsertUnknown(const QString& sWord);

    // slot 8: when true, a word that is not found is not learned.
    bool LearnOff() const;
    void LearnOff(bool value);

    // slot 9: the connection opened; the same value as m_Connected.
    bool Connected() const;
    void Connected(bool value);

    // slot 10: stores sWord in the table of unknown words like InsertUnknown,
    // and tells whether the dictionary took it.
    bool StoreUnknown(const QString& sWord);

    // slot 11: one line naming the file and the reason when a read of the
    // dictionary failed in this run; empty while every read worked. The
    // failure is reported once, g_StopFlag is set so that a translation
    // stops, and every later lookup of the run gives the empty text without
    // asking the database.
    QString Failure() const;

    // slot 12: begins a run: clears Failure, and a change the dictionary
    // cannot keep (a counter, a new meaning, a learned word) is reported
    // again, once. Translate calls it as it starts.
    void NewRun();

    // slot 13: begins a batch of lookups. Until the matching EndBatch, the
    // lookups read in one read transaction and answers kept from earlier
    // lookups are checked against other connections' changes only once, so
    // a long run of lookups takes the file's locks once instead of for every
    // query. Every answer stays the one the database gives at that moment: a
    // write, a box or a dialog ends the read transaction first, and the kept
    // answers are dropped whenever this connection writes or another one has
    // changed the file. Batches nest; only the outermost pair counts.
    void BeginBatch();

    // slot 14: ends the batch begun by the matching BeginBatch and lets other
    // connections write again. Keep batches short (a sentence or a few).
    void EndBatch();

    // Where the meaning the last Arti gave came from: the rowid of its
    // [indo-data] row and the meaning column (1 to 5). 0 and 0 when it came
    // from no row: not found, a word given back as it is, a typed meaning
    // that was not stored.
    qint64 LastRow() const;
    qint32 LastColumn() const;

    // The operations below serve a host that teaches the dictionary outside
    // a translation. They ask nothing and show no box: a failure returns
    // false, 0 or nullopt with error holding one line naming the dictionary
    // and the reason.

    // The row of word (or phrase) that a lookup uses; nullopt with an empty
    // error when the dictionary has none.
    std::optional<MeaningRow> FindMeanings(const QString& word, QString& error);
    // The row with this rowid; nullopt with an empty error when it is gone.
    std::optional<MeaningRow> MeaningsOfRow(qint64 row, QString& error);

    // Counts a choice of meaning column (1 to 5) of a row in its usage
    // counter, as a choice in the meaning dialog does, so that with
    // m_UseStatistic the most chosen meaning wins. An empty column is
    // refused.
    bool CountChoice(qint64 row, qint32 column, QString& error);

    // Stores a new meaning into a row as the meaning dialog's new meaning:
    // into the first empty of Indo5, Indo4, Indo3, Indo2, with its counter
    // at 0. With all five taken, replaceColumn (1 to 5) names the meaning
    // it replaces; without one (0) the meaning is refused. A meaning the
    // row holds already is not stored twice. Returns the column that holds
    // the meaning, or 0.
    qint32 AddMeaning(qint64 row, const QString& meaning, qint32 replaceColumn, QString& error);

    // Stores a word with one to five meanings as the learning dialog stores
    // a word with one: a new row, Indo1 onwards, its counters at 0. A word
    // the dictionary holds already keeps its row, and the meanings it lacks
    // join it as AddMeaning stores them, provided all of them fit. A word on
    // the list of words not to translate is refused. Returns the row, or 0.
    qint64 StoreWord(const QString& word, const QStringList& meanings, QString& error);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace tembusa
