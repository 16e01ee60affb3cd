// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tembusa/Export.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// Filling a dictionary database with words and lists, for the tools that
// build one (the command-line client's "dict build" and "dict import-freedict").
namespace tembusa {

// A row of the dictionary holds at most this many meanings (Indo1 ... Indo5).
constexpr int kMaxKamusMeanings = 5;

// One English word or phrase with its Indonesian meanings, the main one first.
struct KamusRow
{
    QString english;
    QStringList meanings;
};

// A rule word and where it moves: "B" before the word in front of it, "A"
// after the word behind it.
struct KamusRuleWord
{
    QString english;
    QString typeBA;
};

// Fills a dictionary database in one transaction: either every row of a run
// is stored or, after a failure or without Commit, none.
class TEMBUSA_EXPORT KamusWriter
{
public:
    KamusWriter();
    ~KamusWriter(); // rolls back what was not committed
    KamusWriter(const KamusWriter&) = delete;
    KamusWriter& operator=(const KamusWriter&) = delete;

    // Opens the existing dictionary at path and begins the transaction.
    bool Begin(const QString& path, QString& error);

    // Adds a row for each word the dictionary does not hold yet (letter case
    // aside), with counters 0; the words it holds keep their rows, with the
    // user's meanings and counters. written and present count the two kinds.
    // step, when set, is told the index of each row before it is looked at.
    bool AddRows(const std::vector<KamusRow>& rows, const std::function<void(qint64)>& step,
                 qint32& written, qint32& present, QString& error);

    // Adds the rule words, the reject list and the ignore list.
    bool AddLists(const std::vector<KamusRuleWord>& rules, const QStringList& rejected,
                  const QStringList& ignored, QString& error);

    // Commits and closes the database.
    bool Commit(QString& error);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace tembusa
